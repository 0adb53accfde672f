#pragma once
// A kind of part definition the editor can create; it behaves exactly as BaseValidation.
#include "core/BaseValidation.h"

namespace core {

class PDSValidation : public BaseValidation {};

}  // namespace core
