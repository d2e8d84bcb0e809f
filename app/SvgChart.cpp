/*
 * Builds a chart as SVG text. Each drawing call turns its values into pixel positions at once and
 * appends the elements to the background, marks or legend string; Render then joins these with the
 * title, grid and axis labels. Because positions are fixed at the time of the call, the scales and
 * slots must be set before anything is drawn. Later SVG elements cover earlier ones, so the order
 * in which Render joins the strings decides what lies on top.
 */
#include "app/SvgChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace brawl {
namespace {

// Pixels kept free around the plot for titles and labels. A chart 640 wide plots from 64 to 624,
// and one 400 high from 44 to 344.
constexpr double kLeft = 64.0, kRight = 16.0, kTop = 44.0, kBottom = 56.0;

// A round step that cuts the range into about `parts` pieces.
double NiceStep(double i_Range, int i_Parts) {
    // An empty range has no logarithm, and a step of 0 would keep the tick loops from advancing.
    if (i_Range <= 0.0) return 1.0;
    const double raw = i_Range / i_Parts;
    // For a range of 90 in 5 parts, raw is 18 and power is 10; 10 is too small, so the step is 20.
    // Rounding upwards means the range is not cut into more pieces than asked for.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (raw <= m * power) return m * power;
    }
    // Reached only if rounding in the logarithm leaves raw a hair above ten times the power.
    return 10.0 * power;
}

std::string Number(double i_Value) {
    // Ticks are made by repeated adding and may drift, so a value within a billionth of a whole
    // number prints as that number.
    if (std::abs(i_Value - std::round(i_Value)) < 1e-9) return fmt::format("{:.0f}", i_Value);
    return fmt::format("{:.2g}", i_Value);
}

}  // namespace

SvgChart::SvgChart(std::string i_Title, int i_Width, int i_Height)
    : m_Title(std::move(i_Title)), m_Width(i_Width), m_Height(i_Height) {}

void SvgChart::SetY(double i_Min, double i_Max, std::string i_Label, bool i_Percent) {
    m_YMin = i_Min;
    // An empty or reversed range is widened to 1, since PlotY divides by it: 3 to 3 becomes 3 to
    // 4.
    m_YMax = i_Max > i_Min ? i_Max : i_Min + 1.0;
    m_YLabel = std::move(i_Label);
    m_Percent = i_Percent;
}

// Having slots makes Render label them instead of a number line. The axis label is shared with
// SetX, so the later call wins.
void SvgChart::SetSlots(std::vector<std::string> i_Labels, std::string i_Label) {
    m_Slots = std::move(i_Labels);
    m_XLabel = std::move(i_Label);
}

void SvgChart::SetX(double i_Min, double i_Max, std::string i_Label) {
    m_XMin = i_Min;
    m_XMax = i_Max > i_Min ? i_Max : i_Min + 1.0;
    m_XLabel = std::move(i_Label);
}

// One pass over the characters, so an ampersand just written is not escaped again. Quotes are
// covered too, which makes the result fit for attributes as well as text.
std::string SvgChart::Escape(const std::string& i_Text) {
    std::string out;
    for (char c : i_Text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string SvgChart::Colour(int i_Series) {
    static constexpr std::array<const char*, 8> k_Colours = {"#2f6fdf", "#e0542e", "#2aa56a", "#9b4fd1",
                                                              "#d9a01a", "#1aa3b8", "#d6458f", "#6b7a8f"};
    // Colours repeat after eight series, so series 8 looks like series 0.
    return k_Colours[static_cast<std::size_t>(i_Series) % k_Colours.size()];
}

double SvgChart::PlotX(double i_Value) const {
    // With a width of 640 and a range of 0 to 10, the value 5 lands at 64 + 0.5 * 560 = 344.
    // Unlike PlotY this does not clamp.
    return kLeft + (i_Value - m_XMin) / (m_XMax - m_XMin) * (m_Width - kLeft - kRight);
}

double SvgChart::PlotY(double i_Value) const {
    // Values outside the range are drawn at its edge. SVG counts y downwards, hence the 1 minus:
    // the maximum lies at the top margin.
    const double clamped = std::clamp(i_Value, m_YMin, m_YMax);
    return kTop + (1.0 - (clamped - m_YMin) / (m_YMax - m_YMin)) * (m_Height - kTop - kBottom);
}

double SvgChart::SlotWidth() const {
    // With no slots the whole width counts as one, which avoids a division by zero.
    return (m_Width - kLeft - kRight) / static_cast<double>(std::max<std::size_t>(1, m_Slots.size()));
}

// The slot count itself is a valid argument and gives the right edge of the plot, which Band needs
// for its open end.
double SvgChart::SlotLeft(int i_Slot) const { return kLeft + SlotWidth() * i_Slot; }

std::string SvgChart::YText(double i_Value) const {
    return m_Percent ? Number(i_Value * 100.0) + "%" : Number(i_Value);
}

void SvgChart::Band(int i_FromSlot, int i_ToSlot, double i_Low, double i_High, const std::string& i_Label) {
    // The high value has the smaller y, so it is the top of the rectangle and the height comes out
    // positive.
    const double x0 = SlotLeft(i_FromSlot), x1 = SlotLeft(i_ToSlot);
    const double y0 = PlotY(i_High), y1 = PlotY(i_Low);
    m_Back += fmt::format(R"svg(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#3fbf6f" fill-opacity="0.18"><title>{}</title></rect>)svg",
                          x0, y0, x1 - x0, y1 - y0, Escape(i_Label));
}

void SvgChart::Bar(int i_Slot, int i_Series, int i_SeriesCount, double i_Value, const std::string& i_Colour,
                   const std::string& i_Tip) {
    // The series share the middle 80 percent of a slot. With a slot of 140 and two series each
    // gets 56, and the second starts 14 + 56 = 70 from the slot's left edge.
    const double inner = SlotWidth() * 0.8;
    const double width = inner / std::max(1, i_SeriesCount);
    const double x = SlotLeft(i_Slot) + SlotWidth() * 0.1 + width * i_Series;
    // Bars grow from zero, or from the bottom of the axis when it starts above zero. A negative
    // value hangs below the base, hence the min and abs further down.
    const double top = PlotY(i_Value), base = PlotY(std::max(m_YMin, 0.0));
    m_Marks += fmt::format(R"svg(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"><title>{}</title></rect>)svg", x + 1,
                           std::min(top, base), std::max(1.0, width - 2), std::abs(base - top), i_Colour, Escape(i_Tip));
}

void SvgChart::Box(int i_Slot, int i_Series, int i_SeriesCount, const double (&q)[5], const std::string& i_Colour,
                   const std::string& i_Tip) {
    const double inner = SlotWidth() * 0.8;
    const double width = inner / std::max(1, i_SeriesCount);
    const double x = SlotLeft(i_Slot) + SlotWidth() * 0.1 + width * i_Series;
    const double mid = x + width / 2;
    // The five values in q must rise: the ends are the whiskers, q[1] and q[3] the box, q[2] the
    // median. The box fills the middle 60 percent of its share, which leaves gaps between series.
    const double boxX = x + width * 0.2, boxW = width * 0.6;
    m_Marks += fmt::format(R"svg(<g><title>{}</title>)svg", Escape(i_Tip));
    m_Marks += fmt::format(R"svg(<line x1="{0:.1f}" x2="{0:.1f}" y1="{1:.1f}" y2="{2:.1f}" stroke="{3}" stroke-width="1.5"/>)svg", mid,
                           PlotY(q[0]), PlotY(q[4]), i_Colour);
    // At least one pixel high, so the box still shows when both quartiles coincide.
    m_Marks += fmt::format(R"svg(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" fill-opacity="0.35" stroke="{}"/>)svg",
                           boxX, PlotY(q[3]), boxW, std::max(1.0, PlotY(q[1]) - PlotY(q[3])), i_Colour, i_Colour);
    // Drawn last to lie over the box. It also closes the group, whose single title serves all the
    // parts.
    m_Marks += fmt::format(R"svg(<line x1="{0:.1f}" x2="{1:.1f}" y1="{2:.1f}" y2="{2:.1f}" stroke="{3}" stroke-width="3"/></g>)svg", boxX,
                           boxX + boxW, PlotY(q[2]), i_Colour);
}

void SvgChart::Line(const std::vector<std::pair<double, double>>& i_Points, const std::string& i_Colour, const std::string& i_Tip) {
    std::string points;
    for (const auto& [x, y] : i_Points) points += fmt::format("{:.1f},{:.1f} ", PlotX(x), PlotY(y));
    m_Marks += fmt::format(R"svg(<polyline points="{}" fill="none" stroke="{}" stroke-width="2"><title>{}</title></polyline>)svg", points,
                           i_Colour, Escape(i_Tip));
}

void SvgChart::Legend(const std::vector<std::string>& i_Names, const std::vector<std::string>& i_Colours) {
    double x = kLeft;
    // Stops at the shorter list, so a name without a colour is left out.
    for (std::size_t i = 0; i < i_Names.size() && i < i_Colours.size(); ++i) {
        m_Legend += fmt::format(R"svg(<rect x="{:.1f}" y="26" width="10" height="10" fill="{}"/><text x="{:.1f}" y="35" font-size="12">{}</text>)svg",
                                x, i_Colours[i], x + 14, Escape(i_Names[i]));
        // The text cannot be measured here, so 7 pixels per byte is an estimate: a name of 5
        // letters moves x on by 24 + 35 = 59.
        x += 24 + 7.0 * static_cast<double>(i_Names[i].size());
    }
}

std::string SvgChart::Render() const {
    std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif">)svg"
        R"svg(<rect width="{0}" height="{1}" fill="#ffffff"/><text x="{2}" y="18" font-size="15" font-weight="bold">{3}</text>)svg",
        m_Width, m_Height, kLeft, Escape(m_Title));
    svg += m_Legend + m_Back;
    const double step = NiceStep(m_YMax - m_YMin, 5);
    // Starts at the first multiple of the step inside the range: a minimum of 3 with a step of 2
    // gives 4. The small allowance keeps the last tick when repeated adding overshoots the maximum
    // slightly.
    for (double v = std::ceil(m_YMin / step) * step; v <= m_YMax + step * 1e-6; v += step) {
        const double y = PlotY(v);
        svg += fmt::format(R"svg(<line x1="{0:.1f}" x2="{1:.1f}" y1="{2:.1f}" y2="{2:.1f}" stroke="#dddddd"/>)svg"
                           R"svg(<text x="{3:.1f}" y="{4:.1f}" font-size="11" text-anchor="end">{5}</text>)svg",
                           kLeft, m_Width - kRight, y, kLeft - 6, y + 4, YText(v));
    }
    if (!m_Slots.empty()) {
        for (std::size_t i = 0; i < m_Slots.size(); ++i) {
            svg += fmt::format(R"svg(<text x="{:.1f}" y="{:.1f}" font-size="11" text-anchor="middle">{}</text>)svg",
                               SlotLeft(static_cast<int>(i)) + SlotWidth() / 2, m_Height - kBottom + 16, Escape(m_Slots[i]));
        }
    } else {
        const double xStep = NiceStep(m_XMax - m_XMin, 8);
        for (double v = std::ceil(m_XMin / xStep) * xStep; v <= m_XMax + xStep * 1e-6; v += xStep) {
            svg += fmt::format(R"svg(<text x="{:.1f}" y="{:.1f}" font-size="11" text-anchor="middle">{}</text>)svg", PlotX(v),
                               m_Height - kBottom + 16, Number(v));
        }
    }
    // After the grid, so marks cover its lines, and before the axis line, which stays visible
    // across the feet of the bars.
    svg += m_Marks;
    svg += fmt::format(R"svg(<line x1="{0:.1f}" x2="{1:.1f}" y1="{2:.1f}" y2="{2:.1f}" stroke="#333333"/>)svg", kLeft, m_Width - kRight,
                       m_Height - kBottom);
    svg += fmt::format(R"svg(<text x="{:.1f}" y="{:.1f}" font-size="12" text-anchor="middle">{}</text>)svg", (kLeft + m_Width - kRight) / 2,
                       m_Height - 14.0, Escape(m_XLabel));
    // Moved first and then rotated about that point, so the label reads upwards, centred on the
    // plot's height.
    svg += fmt::format(R"svg(<text transform="translate(14,{:.1f}) rotate(-90)" font-size="12" text-anchor="middle">{}</text>)svg",
                       (kTop + m_Height - kBottom) / 2, Escape(m_YLabel));
    return svg + "</svg>";
}

}  // namespace brawl
