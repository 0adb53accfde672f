/*
 * Runs one repeating coroutine from Start to OnDestroy; routine_ holds its id, and 0 means no
 * loop.
 */
#include "app/BaseBehaviour.h"

void BaseBehaviour::Start() { routine_ = StartCoroutine(LoopEnumarator()); }

void BaseBehaviour::OnDestroy() {
    if (routine_ != 0) {
        StopCoroutine(routine_);
        routine_ = 0;
    }
}

void BaseBehaviour::Loop() { loopEvent.Invoke(); }

engine::Routine BaseBehaviour::LoopEnumarator() {
    co_await engine::WaitForSeconds{delay};
    for (;;) {
        // Ends the loop once OnDestroy has cleared the id.
        if (routine_ == 0) co_return;
        Loop();
        co_await engine::WaitForSeconds{repeatRate};
    }
}
