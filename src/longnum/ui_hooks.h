#pragma once

// What the arithmetic needs from a window: the modal message and the verdict line.

#include <functional>
#include <string_view>

namespace longnum {

using TextSink = std::function<void(std::string_view utf8)>;

// An empty sink discards its texts.
struct UiHooks {
    TextSink showMessage;
    TextSink showVerdict;
};

const UiHooks& currentUiHooks();

void ShowMessage(std::string_view text);
void ShowVerdict(std::string_view text);

// Installs hooks for a scope and puts the previous ones back.
class ScopedUiHooks {
public:
    explicit ScopedUiHooks(UiHooks hooks);
    ~ScopedUiHooks();
    ScopedUiHooks(const ScopedUiHooks&) = delete;
    ScopedUiHooks& operator=(const ScopedUiHooks&) = delete;

private:
    UiHooks m_previous;
};

} // namespace longnum
