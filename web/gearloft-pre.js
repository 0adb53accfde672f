// Part of gearloft.js (emcc --pre-js): the save's files in the browser (and, at the end, the sound's
// way out). Before the game starts, the files kept in IndexedDB are written into /data, where the
// store opens them as on a desktop; the game calls persist() at most a second after each change and
// at once when the page goes to the background, and the files of /data are written back in one
// transaction, so the database file and its log are always kept together. The store's backups
// (/data/backups) are a record of their own, written in the same transaction but only when a backup
// was taken, so the store's frequent writes do not carry them every time; the analytics lines
// (/data/analytics) likewise.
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

// The game's sound through an AudioWorklet where the browser has one. SDL mixes on the main thread
// for a ScriptProcessorNode, which browsers have deprecated; here SDL's own handler still mixes each
// chunk on the main thread, into arrays of ours, and the chunks are posted to a worklet node that
// plays them on the audio thread (no shared memory, no threads of our own). A few chunks are kept
// queued; each one the worklet finishes asks for the next. The worklet needs a secure context (a
// loopback address is one, plain http over a LAN is not): elsewhere the ScriptProcessorNode plays.
// Sound still starts at the first tap: the page resumes the same audio context.
Module.gearloftAudio = (function () {
  const kQueuedChunks = 4;  // ~85 ms at 48 kHz: what the main thread may stall before a gap
  // path: 'none' (no sound device), 'script-processor' or 'worklet'; the rest for tests and the console.
  const api = { path: 'none', chunksMixed: 0, framesPlayed: 0, underruns: 0 };
  const processorSource = [
    'class GearloftFeed extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super();',
    '    this.chunks = [];',
    '    this.offset = 0;',
    '    this.played = 0;',
    '    this.underruns = 0;',
    '    this.started = false;',
    '    this.starving = false;',
    '    this.port.onmessage = (e) => { this.chunks.push(e.data); this.started = true; };',
    '  }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0];',
    '    const frames = out[0].length;',
    '    let done = 0, consumed = 0;',
    '    while (done < frames && this.chunks.length > 0) {',
    '      const chunk = this.chunks[0], length = chunk[0].length;',
    '      const n = Math.min(frames - done, length - this.offset);',
    '      for (let c = 0; c < out.length; ++c)',
    '        out[c].set(chunk[Math.min(c, chunk.length - 1)].subarray(this.offset, this.offset + n), done);',
    '      done += n;',
    '      this.offset += n;',
    '      if (this.offset === length) { this.chunks.shift(); this.offset = 0; consumed += 1; }',
    '    }',
    '    this.played += done;',
    '    const starved = done < frames && this.started;',
    '    if (done < frames) for (const channel of out) channel.fill(0, done);',
    '    if (starved && !this.starving) this.underruns += 1;',
    '    if (consumed > 0 || (starved && !this.starving))',
    '      this.port.postMessage({ consumed: consumed, played: this.played, underruns: this.underruns });',
    '    this.starving = starved;',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('gearloft-feed', GearloftFeed);",
  ].join('\n');

  // SDL's handler mixes one chunk into fresh arrays, one per channel.
  function mixChunk(feed, frames, channelCount) {
    const channels = [];
    for (let c = 0; c < channelCount; ++c) channels.push(new Float32Array(frames));
    feed({ outputBuffer: { numberOfChannels: channelCount, getChannelData: (c) => channels[c] } });
    api.chunksMixed += 1;
    return channels;
  }

  function playThroughWorklet(sdl, processor, channelCount) {
    const context = sdl.audioContext;
    const node = new AudioWorkletNode(context, 'gearloft-feed',
      { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [channelCount] });
    const feed = processor.onaudioprocess, frames = processor.bufferSize;
    processor.onaudioprocess = null;
    processor.disconnect();
    let queued = 0;
    function refill() {
      // The device closed (SDL takes its node away): the worklet goes quiet with it.
      if (!sdl.audio || sdl.audio.scriptProcessorNode !== processor) {
        node.disconnect();
        return;
      }
      while (queued < kQueuedChunks) {
        const channels = mixChunk(feed, frames, channelCount);
        node.port.postMessage(channels, channels.map((channel) => channel.buffer));
        queued += 1;
      }
    }
    node.port.onmessage = (e) => {
      queued = Math.max(0, queued - e.data.consumed);
      api.framesPlayed = e.data.played;
      api.underruns = e.data.underruns;
      refill();
    };
    node.connect(context.destination);
    refill();
    api.path = 'worklet';
  }

  // Called once SDL opened its device, with the device's channel count.
  api.route = function (channelCount) {
    const sdl = Module.SDL2;
    const processor = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
    if (!processor) return;
    api.path = 'script-processor';
    const context = sdl.audioContext;
    if (!window.isSecureContext || !context.audioWorklet || typeof AudioWorkletNode !== 'function') return;
    const address = URL.createObjectURL(new Blob([processorSource], { type: 'text/javascript' }));
    context.audioWorklet.addModule(address).then(() => {
      URL.revokeObjectURL(address);
      // Still SDL's open device: the script processor hands its work over.
      if (sdl.audio && sdl.audio.scriptProcessorNode === processor) playThroughWorklet(sdl, processor, channelCount);
    }).catch((e) => {
      URL.revokeObjectURL(address);
      console.warn('audio: the worklet did not start, the script processor plays on (' + e + ')');
    });
  };

  return api;
})();
