/*
 * Takes the consent answer from the store, from unattendedAnswer or from the panel's buttons, then
 * raises ready. Start handles a stored answer itself; the other two paths go through Answer, and
 * signalled_ makes sure only one answer counts.
 */
#include "app/ConsentView.h"

#include "app/EffectsUtil.h"
#include "core/StorageKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "services/SoundController.h"

using platform::PlayerPrefs;

bool ConsentView::HasAnswered() { return PlayerPrefs::GetInt(core::StorageKeys::GDPR_HAS_USER_CONSENTED, 0) == 1; }

void ConsentView::Start() {
    if (HasAnswered()) {
        if (panel) panel->SetActive(false);
        signalled_ = true;
        ready.Invoke();
        return;
    }
    if (unattendedAnswer) {
        Answer(*unattendedAnswer, *unattendedAnswer);
        return;
    }
    if (panel) panel->SetActive(true);
    if (continueButton)
        continueButton->onClick.AddListener([this] {
            SoundController::PlaySound(SoundController::ButtonClick);
            EffectsUtil::ButtonClickEffect(continueButton->gameObject(), [this] {
                // The toggles are read when the press effect ends, not at the tap, and a missing
                // toggle counts as off.
                Answer(analyticsToggle && analyticsToggle->isOn(), adsToggle && adsToggle->isOn());
            });
        });
    if (acceptAllButton)
        acceptAllButton->onClick.AddListener([this] {
            SoundController::PlaySound(SoundController::ButtonClick);
            EffectsUtil::ButtonClickEffect(acceptAllButton->gameObject(), [this] { Answer(true, true); });
        });
}

void ConsentView::Answer(bool analytics, bool personalisedAds) {
    // The other button can be tapped while a press effect is still running; the first answer to
    // arrive wins.
    if (signalled_) return;
    signalled_ = true;
    PlayerPrefs::SetInt(core::StorageKeys::GDPR_ANALYTICS_ON, analytics ? 1 : 0);
    PlayerPrefs::SetInt(core::StorageKeys::GDPR_ADVERT_ON, personalisedAds ? 1 : 0);
    // Written after the two answers, so HasAnswered turns true only once both are set.
    PlayerPrefs::SetInt(core::StorageKeys::GDPR_HAS_USER_CONSENTED, 1);
    engine::Debug::Log(std::string("Consent: analytics ") + (analytics ? "on" : "off") + ", personalised ads " +
                       (personalisedAds ? "on" : "off"));
    if (panel) panel->SetActive(false);
    // Raised last, so listeners find the answers stored and the panel hidden.
    ready.Invoke();
}
