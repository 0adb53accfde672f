// Part of gearloft.js (emcc --pre-js): the save's files in the browser. Before the game starts, the
// files kept in IndexedDB are written into /data, where the store opens them as on a desktop; the game
// calls persist() at most a second after each change and at once when the page goes to the
// background, and the files of /data are written back in one transaction, so the database file and
// its log are always kept together. The store's backups (/data/backups) are a record of their own,
// written in the same transaction but only when a backup was taken, so the store's frequent writes do
// not carry them every time; the analytics lines (/data/analytics) likewise.
Module.gearloftSave = (function () {
  const dbName = 'gearloft', storeName = 'save', folder = '/data';
  // Each kept folder and its record.
  const kept = [{ dir: folder, key: 'files' }, { dir: folder + '/backups', key: 'backups' },
    { dir: folder + '/analytics', key: 'analytics' }];
  const openTimeoutMs = 4000;
  // problemKind: '' (kept), 'unavailable' (the browser keeps nothing), 'elsewhere' (another tab has it).
  const api = { problem: '', problemKind: '', savedAt: 0, saves: 0 };
  let db = null, readOnly = false, writing = false, again = false;
  const keptStamps = {};

  // One tab writes the save: two would write over each other's progress. The lock is held for the
  // page's life (the browser lets it go with the page); a tab that cannot have it plays read-only.
  function holdTabLock() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('gearloft-save', { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? new Promise(() => {}) : undefined;
      }).catch(() => resolve(true));
    });
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(dbName, 1);
      } catch (e) {
        reject(e);
        return;
      }
      const timer = setTimeout(() => reject(new Error('IndexedDB did not answer')), openTimeoutMs);
      request.onupgradeneeded = () => request.result.createObjectStore(storeName);
      request.onsuccess = () => { clearTimeout(timer); resolve(request.result); };
      request.onerror = () => { clearTimeout(timer); reject(request.error || new Error('IndexedDB refused')); };
      request.onblocked = () => { clearTimeout(timer); reject(new Error('IndexedDB is held by another tab')); };
    });
  }

  function readRecord(key) {
    return new Promise((resolve, reject) => {
      const request = db.transaction(storeName, 'readonly').objectStore(storeName).get(key);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function fileNames(dir) {
    let names;
    try { names = FS.readdir(dir); } catch (e) { return []; }  // no backup taken yet
    // The showroom's picture (screen.png) is made for one share and is no part of the save.
    return names.filter((name) => name !== '.' && name !== '..' && !/[.]png$/.test(name) &&
      FS.isFile(FS.stat(dir + '/' + name).mode));
  }

  // Changes whenever a file of the folder is written, added or removed.
  function stamp(dir) {
    return fileNames(dir).map((name) => {
      const s = FS.stat(dir + '/' + name);
      return name + ':' + s.size + ':' + (s.mtime ? s.mtime.getTime() : 0);
    }).join('|');
  }

  function writeFolder(dir, record) {
    if (!record || !record.files) return;
    try { FS.mkdir(dir); } catch (e) { /* already there */ }
    Object.keys(record.files).forEach((name) => {
      if (/^[A-Za-z0-9._-]+$/.test(name) && !/^[.]+$/.test(name)) FS.writeFile(dir + '/' + name, record.files[name]);  // our own names only
    });
  }

  function fail(why) {
    api.problemKind = 'unavailable';
    api.problem = String(why && why.message ? why.message : why);
    console.warn('save: ' + api.problem);
    if (Module.gearloftSaveFailed) Module.gearloftSaveFailed(api.problem);
  }

  // (Written without async functions and destructuring: emcc's JS optimiser reads an older JavaScript.)
  api.load = function () {
    try { FS.mkdir(folder); } catch (e) { /* already there */ }
    return holdTabLock().then((mine) => {
      if (!mine) {
        readOnly = true;
        api.problemKind = 'elsewhere';
        api.problem = 'the game is open in another tab, which keeps the save';
        console.warn('save: ' + api.problem);
      }
      return openDatabase();
    }).then((opened) => {
      db = opened;
      return Promise.all(kept.map((k) => readRecord(k.key)));
    }).then((records) => {
      kept.forEach((k, i) => {
        writeFolder(k.dir, records[i]);
        keptStamps[k.key] = stamp(k.dir);
      });
    }).catch((e) => {
      db = null;
      api.problemKind = 'unavailable';
      api.problem = 'the browser does not let this page keep data (' + (e && e.message ? e.message : e) + ')';
      console.warn('save: ' + api.problem);
    });
  };

  api.persist = function () {
    if (!db || readOnly) return;
    const changed = kept.map((k) => ({ dir: k.dir, key: k.key, stamp: stamp(k.dir) }))
      .filter((k) => k.stamp !== keptStamps[k.key]);
    if (changed.length === 0) return;
    if (writing) { again = true; return; }
    writing = true;
    let transaction;
    try {
      transaction = db.transaction(storeName, 'readwrite');
      for (const k of changed) {
        const files = {};
        for (const name of fileNames(k.dir)) files[name] = FS.readFile(k.dir + '/' + name);
        transaction.objectStore(storeName).put({ files: files, savedAt: Date.now() }, k.key);
      }
    } catch (e) {
      writing = false;
      fail(e);
      return;
    }
    transaction.oncomplete = () => {
      writing = false;
      for (const k of changed) keptStamps[k.key] = k.stamp;
      api.savedAt = Date.now();
      api.saves += 1;
      if (again) { again = false; api.persist(); }
    };
    transaction.onabort = transaction.onerror = () => {
      if (!writing) return;
      writing = false;
      fail(transaction.error || 'the save could not be written');
    };
  };

  return api;
})();

Module.preRun = [].concat(Module.preRun || [], function () {
  addRunDependency('gearloft-save');
  Module.gearloftSave.load().then(() => removeRunDependency('gearloft-save'));
});
