#include "game/ui/HudTopBar.h"

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

void HudTopBar::LateUpdate() {
    // Only a window shows the bar. Headless, the words are never measured, so a sim never builds
    // the font and the atlas it needs (most of a short run's start).
    if (engine::Application::IsHeadless()) return;
    const engine::Text* title = m_TitleText.Get();
    const engine::Text* amount = m_Amount.Get();
    const engine::RectTransform* pill = m_Pill.Get();
    const engine::RectTransform* canvas = pill ? pill->ParentRect() : nullptr;
    if (!title || !amount || !canvas) return;
    const float width = canvas->Size().x;
    if (title->GetText() == m_LaidOutTitle && amount->GetText() == m_LaidOutAmount && width == m_LaidOutWidth) return;
    Layout();
}

void HudTopBar::Layout() {
    engine::Text* title = m_TitleText.Get();
    engine::Text* amount = m_Amount.Get();
    engine::RectTransform* pill = m_Pill.Get();
    engine::RectTransform* titleRect = m_Title.Get();
    const engine::RectTransform* canvas = pill ? pill->ParentRect() : nullptr;
    if (!title || !amount || !pill || !titleRect || !canvas) return;
    const float width = canvas->Size().x;
    m_LaidOutTitle = title->GetText();
    m_LaidOutAmount = amount->GetText();
    m_LaidOutWidth = width;

    amount->FontSize = AmountFontSize;
    const float number = amount->PreferredWidth();
    const float room = k_PillMaxWidth - k_AmountLeft - k_AmountRight;
    if (number > room) amount->FontSize = AmountFontSize * room / number;
    const float pillWidth = std::clamp(k_AmountLeft + std::min(number, room) + k_AmountRight, k_PillMinWidth, k_PillMaxWidth);
    pill->SetSizeDelta(engine::Vector2(pillWidth, pill->SizeDelta().y));

    // The title's room runs from the left margin to the pill, whose right edge sits at the margin.
    const float left = -width * 0.5f + k_Margin;
    const float right = width * 0.5f - k_Margin - pillWidth - k_Gap;
    title->FontSize = TitleFontSize;
    float words = title->PreferredWidth();
    if (words > right - left && words > 0.0f) {
        title->FontSize = TitleFontSize * (right - left) / words;
        words = right - left;
    }
    const float centre = std::clamp(k_TitleShift, left + words * 0.5f, right - words * 0.5f);
    titleRect->SetSizeDelta(engine::Vector2(words + 2.0f, titleRect->SizeDelta().y));
    titleRect->SetAnchoredPosition(engine::Vector2(centre, titleRect->AnchoredPosition().y));
}
