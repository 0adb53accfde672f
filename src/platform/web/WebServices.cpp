/*
 * Connects the game's service interfaces to browser calls: small JavaScript functions act on the
 * page, and the C++ methods turn their int codes into outcomes and log lines. Two things outlive a
 * call. A fetch carries a heap-allocated FetchInFlight from RequestValues to the callback that
 * ends it, where the reply runs and the object is freed. A notification leaves an entry in
 * pending_, with a page timer where the browser has notifications, and Status and Cancel find it
 * by the id Schedule returned.
 */
#include "platform/web/WebServices.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <memory>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/web/FetchAnswer.h"

namespace {

// Shares through the Web Share API when the browser has it (2), else copies to the clipboard (1);
// 0 when neither is there.
EM_JS(int, gearloft_js_share, (const char* title, const char* text), {
    const data = {title : UTF8ToString(title), text : UTF8ToString(text)};
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        navigator.share(data).catch(() => {});  // the player closed the sheet: nothing to do
        return 2;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        // The write finishes later, so 1 means the copy was started; a refusal reaches only the
        // console. The title is not copied.
        navigator.clipboard.writeText(data.text).catch((e) => console.warn('share: the clipboard refused the text', e));
        return 1;
    }
    return 0;
});

// Shares the picture at `path` (the page's file system) as a PNG file through the Web Share API
// where the browser shares files (2), else downloads it (3); 0 when the file cannot be read.
EM_JS(int, gearloft_js_share_file, (const char* path, const char* title, const char* text), {
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        return 0;
    }
    const name = 'gearloft.png';
    const blob = new Blob([bytes], {type : 'image/png'});
    if (typeof File === 'function' && navigator.share && navigator.canShare) {
        const data = {files : [new File([blob], name, {type : 'image/png'})]};
        // An empty C string becomes an empty JavaScript string, which is falsy, so an empty title
        // or text is left out of the shared data.
        if (UTF8ToString(title)) data.title = UTF8ToString(title);
        if (UTF8ToString(text)) data.text = UTF8ToString(text);
        // Asked once title and text are filled in, so the answer covers exactly what would be
        // shared; a no falls through to the download.
        if (navigator.canShare(data)) {
            navigator.share(data).catch(() => {});  // the player closed the sheet: nothing to do
            return 2;
        }
    }
    const address = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = address;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 60000);
    return 3;
});

// Opens a checked address: web addresses in a new tab (without a way back to this page), mail
// addresses through a link, which hands them to the mail program.
EM_JS(int, gearloft_js_open, (const char* address), {
    const url = UTF8ToString(address);
    if (url.startsWith('mailto:')) {
        const link = document.createElement('a');
        link.href = url;
        link.click();
        return 1;
    }
    const opened = window.open(url, '_blank');
    if (!opened) return 0;  // a pop-up blocker
    opened.opener = null;
    return 1;
});

EM_JS(int, gearloft_js_online, (), { return navigator.onLine ? 1 : 0; });

EM_JS(int, gearloft_js_can_vibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

// `steps` is a byte address while HEAP32 is indexed in 4-byte ints, hence the shift: address 4096
// is index 1024.
EM_JS(void, gearloft_js_vibrate, (const int* steps, int count), {
    const pattern = [];
    for (let i = 0; i < count; ++i) pattern.push(HEAP32[(steps >> 2) + i]);
    try {
        navigator.vibrate(pattern);
    } catch (e) {
    }
});

// Tells only that the interface exists. Permission is read when a timer fires, so the player may
// grant it after scheduling.
EM_JS(int, gearloft_js_can_notify, (), { return typeof Notification === 'function' ? 1 : 0; });

// The player is asked at their next tap (see gearloft-page.js).
EM_JS(void, gearloft_js_want_notifications, (), { Module.gearloftWantsNotifications = true; });

// A timer that shows the notification at its moment if the player allowed notifications.
EM_JS(int, gearloft_js_notify_later, (const char* title, const char* text, double delayMs), {
    const t = UTF8ToString(title), body = UTF8ToString(text);
    return setTimeout(() => {
        if (typeof Notification === 'function' && Notification.permission === 'granted') {
            // Some mobile browsers define Notification but throw from its constructor.
            try {
                const shown = new Notification(t, {body : body});
                shown.onclick = () => {  // the player's click brings the game's tab forward
                    window.focus();
                    shown.close();
                };
            } catch (e) {
                console.warn('notifications: the browser refused one', e);
            }
        }
    }, Math.max(0, Math.min(delayMs, 2147483647)));
});

EM_JS(void, gearloft_js_route_sound, (int channels), { Module.gearloftAudio.route(channels); });

EM_JS(void, gearloft_js_clear_timer, (int timer), { clearTimeout(timer); });

bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

// One fetch in flight: its answer slot and the limits it is read with.
struct FetchInFlight {
    platform::FetchReply reply;
    std::size_t maxBodyBytes;
};

void FetchSucceeded(emscripten_fetch_t* fetch) {
    // Takes over the object RequestValues allocated, and frees it after the reply has run, even if
    // the reply throws.
    std::unique_ptr<FetchInFlight> flight(static_cast<FetchInFlight*>(fetch->userData));
    // Body and status are copied out first, because closing the fetch frees its data.
    std::string body(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    int status = fetch->status;
    emscripten_fetch_close(fetch);
    flight->reply(platform::web::InterpretFetchAnswer(status, body, flight->maxBodyBytes));
}

// Also runs for HTTP error statuses such as 404, not only for broken connections; the status is
// all that is passed on.
void FetchFailed(emscripten_fetch_t* fetch) {
    std::unique_ptr<FetchInFlight> flight(static_cast<FetchInFlight*>(fetch->userData));
    int status = fetch->status;
    emscripten_fetch_close(fetch);
    flight->reply(platform::web::FetchFailure(status));
}

}  // namespace

namespace platform::web {

// --- sound ---

void RouteSoundThroughWorklet() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Reads what the open device really uses, which can differ from what was requested, so the
    // channel count fits the sound being routed.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;  // no device: nothing plays
    gearloft_js_route_sound(channels);
}

// --- remote configuration ---

FetchRemoteConfig::FetchRemoteConfig(std::string url, desktop::HttpLimits limits, UtcClock clock)
    : RemoteConfigBase(std::move(clock)), url_(std::move(url)), limits_(limits) {}

std::string FetchRemoteConfig::DescribeOptions() const {
    return "remote configuration through the browser's fetch: " +
           (url_.empty() ? std::string("no address set") : engine::LogExcerpt(url_)) + ", time-out " +
           std::to_string(limits_.totalTimeout.count()) + " ms";
}

// An unusable address is answered before this method returns; otherwise the reply travels with the
// request. Callers must cope with both.
void FetchRemoteConfig::RequestValues(FetchReply reply) {
    if (url_.empty()) {
        reply(FetchResponse::Failure("no remote configuration address is set"));
        return;
    }
    if (!IsWebAddress(url_)) {
        reply(FetchResponse::Failure("the remote configuration address is not http or https"));
        return;
    }
    emscripten_fetch_attr_t attr;
    // Fills every field with its default, so it has to come before the assignments below.
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits_.totalTimeout.count());
    attr.onsuccess = FetchSucceeded;
    attr.onerror = FetchFailed;
    // The C interface carries only a void pointer, so ownership travels raw until a callback wraps
    // it again. `reply` is moved from here and must not be used afterwards.
    attr.userData = new FetchInFlight{std::move(reply), limits_.maxBodyBytes};
    emscripten_fetch(&attr, url_.c_str());  // answers through one of the two callbacks
}

// --- sharing and addresses ---

ShareOutcome PageShare::Share(const ShareRequest& request) {
    // A file path decides the route: subject and text then only accompany the picture, and the
    // download leaves them out.
    if (!request.filePath.empty()) {
        switch (gearloft_js_share_file(request.filePath.c_str(), request.subject.c_str(), request.text.c_str())) {
            case 2:
                return ShareOutcome::ShareSheet;
            case 3:
                // The browser's own download shows the player where the picture went.
                engine::Debug::Log("share: this browser shares no files; the picture was downloaded");
                return ShareOutcome::ShareSheet;
            default:
                engine::Debug::LogWarning("share: the picture " + request.filePath + " cannot be read");
                return ShareOutcome::NotShared;
        }
    }
    switch (gearloft_js_share(request.subject.c_str(), request.text.c_str())) {
        case 2:
            return ShareOutcome::ShareSheet;
        case 1:
            return ShareOutcome::Clipboard;
        default:
            engine::Debug::LogWarning("share: this browser has neither a share sheet nor a clipboard");
            return ShareOutcome::NotShared;
    }
}

void PageShare::ComposeMail(const MailDraft& draft) { OpenAddress(MailtoAddress(draft)); }

bool PageShare::OpenAddress(const std::string& address) {
    AddressCheck check = CheckExternalAddress(address);
    if (!check.allowed) {
        engine::Debug::LogWarning("open address refused: " + check.reason);
        return false;
    }
    if (!gearloft_js_open(address.c_str())) {
        engine::Debug::LogWarning("open address: the browser blocked the new tab");
        return false;
    }
    return true;
}

// The browser's flag tells that the device has a network connection, not that a server can be
// reached.
bool PageShare::IsNetworkReachable() const { return gearloft_js_online() != 0; }

// --- vibration ---

bool VibrationHaptics::IsSupported() const { return gearloft_js_can_vibrate() != 0; }

void VibrationHaptics::Play(HapticPattern pattern) {
    // Milliseconds on, off, on ...: short taps for impacts, a rhythm for the outcomes.
    static const std::map<HapticPattern, std::vector<int>> kPatterns = {
        {HapticPattern::LightImpact, {10}},       {HapticPattern::MediumImpact, {20}},
        {HapticPattern::HeavyImpact, {35}},       {HapticPattern::Success, {15, 60, 15}},
        {HapticPattern::Warning, {30, 60, 30}},   {HapticPattern::Failure, {40, 50, 40, 50, 40}},
        {HapticPattern::Selection, {5}},
    };
    if (!IsSupported()) return;
    // at() throws for a pattern without a row, so a new HapticPattern needs one in the table.
    // Success, {15, 60, 15}, buzzes for 15 ms, rests 60 and buzzes 15 again, 90 ms in all.
    const std::vector<int>& steps = kPatterns.at(pattern);
    gearloft_js_vibrate(steps.data(), static_cast<int>(steps.size()));
}

// --- notifications ---

bool PageNotifications::IsSupported() const { return gearloft_js_can_notify() != 0; }

void PageNotifications::RegisterChannel(const NotificationChannel&) {
    if (IsSupported()) gearloft_js_want_notifications();
}

// The delay is measured on the game's clock, then `due` is fixed on the steady clock, so later
// changes to the system time don't move it. A fire time 90 s ahead gives 90000 ms; one in the past
// gives 0 and is due at once. Without browser support the entry is still stored, with timer 0, so
// its id works in Status and Cancel.
int PageNotifications::Schedule(const LocalNotification& notification) {
    const int id = nextId_++;
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(notification.fireTime - gameNow_());
    const double delayMs = static_cast<double>(std::max<long long>(0, delay.count()));
    Pending pending;
    pending.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(delayMs));
    if (IsSupported())
        pending.timer = gearloft_js_notify_later(notification.title.c_str(), notification.text.c_str(), delayMs);
    pending_[id] = pending;
    return id;
}

// Judged by time alone: Delivered means the due moment has passed, not that the player saw
// anything. Entries stay after that moment, so Unknown means an id that was cancelled or never
// issued.
NotificationStatus PageNotifications::Status(int id) const {
    auto it = pending_.find(id);
    if (it == pending_.end()) return NotificationStatus::Unknown;
    return std::chrono::steady_clock::now() >= it->second.due ? NotificationStatus::Delivered
                                                               : NotificationStatus::Scheduled;
}

bool PageNotifications::Cancel(int id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return true;
    // 0 marks an entry without a timer; browser timer ids start above zero. Clearing one that has
    // already fired does nothing.
    if (it->second.timer) gearloft_js_clear_timer(it->second.timer);
    pending_.erase(it);
    return true;
}

void PageNotifications::CancelAll() {
    for (const auto& [id, pending] : pending_)
        if (pending.timer) gearloft_js_clear_timer(pending.timer);
    // nextId_ is not reset, so an id from before the clearing can't come to mean a newer
    // notification.
    pending_.clear();
}

}  // namespace platform::web
