/*
 * Keeps one shared, editable style, created on first use.
 */
#include "engine/ui/UIStyle.h"

namespace engine {

UIStyle& UIStyle::Current() {
    static UIStyle style;
    return style;
}

}  // namespace engine
