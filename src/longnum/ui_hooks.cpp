#include "longnum/ui_hooks.h"

#include <utility>

namespace longnum {

namespace {
UiHooks& hooks()
{
    static UiHooks installed;
    return installed;
}
} // namespace

const UiHooks& currentUiHooks() { return hooks(); }

void ShowMessage(std::string_view text)
{
    if (hooks().showMessage)
        hooks().showMessage(text);
}

void ShowVerdict(std::string_view text)
{
    if (hooks().showVerdict)
        hooks().showVerdict(text);
}

ScopedUiHooks::ScopedUiHooks(UiHooks newHooks) : m_previous(std::exchange(hooks(), std::move(newHooks))) {}

ScopedUiHooks::~ScopedUiHooks() { hooks() = std::move(m_previous); }

} // namespace longnum
