#include "engine/ui/internal/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t NextCodepoint(std::string_view utf8, size_t& position) {
    const auto lead = static_cast<unsigned char>(utf8[position]);
    int length = 1;
    char32_t value = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++position;
        return kReplacement;
    }
    if (position + static_cast<size_t>(length) > utf8.size()) {
        ++position;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[position + static_cast<size_t>(i)]);
        if (!IsContinuation(next)) {
            ++position;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    position += static_cast<size_t>(length);
    return value;
}

}  // namespace engine
