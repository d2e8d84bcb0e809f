#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brawl {

// A small chart drawn as inline SVG: a value axis upwards, and along the bottom either slots
// (bars and boxes, side by side per series) or a number line (lines). Nothing outside the page.
class SvgChart {
public:
    SvgChart(std::string i_Title, int i_Width, int i_Height);

    void SetY(double i_Min, double i_Max, std::string i_Label, bool i_Percent);
    void SetSlots(std::vector<std::string> i_Labels, std::string i_Label);
    void SetX(double i_Min, double i_Max, std::string i_Label);

    // A shaded strip over slots [from, to) between two values; the label shows on hovering.
    void Band(int i_FromSlot, int i_ToSlot, double i_Low, double i_High, const std::string& i_Label);
    void Bar(int i_Slot, int i_Series, int i_SeriesCount, double i_Value, const std::string& i_Colour, const std::string& i_Tip);
    // Whiskers from the 10th to the 90th percentile, a box over the quartiles, a bar at the median.
    void Box(int i_Slot, int i_Series, int i_SeriesCount, const double (&i_Quantiles)[5], const std::string& i_Colour,
             const std::string& i_Tip);
    void Line(const std::vector<std::pair<double, double>>& i_Points, const std::string& i_Colour, const std::string& i_Tip);
    void Legend(const std::vector<std::string>& i_Names, const std::vector<std::string>& i_Colours);

    std::string Render() const;

    static std::string Escape(const std::string& i_Text);
    // A colour for the n-th series.
    static std::string Colour(int i_Series);

private:
    double PlotX(double i_Value) const;
    double PlotY(double i_Value) const;
    double SlotLeft(int i_Slot) const;
    double SlotWidth() const;
    std::string YText(double i_Value) const;

    std::string m_Title;
    int m_Width;
    int m_Height;
    double m_YMin = 0.0, m_YMax = 1.0;
    std::string m_YLabel;
    bool m_Percent = false;
    std::vector<std::string> m_Slots;
    double m_XMin = 0.0, m_XMax = 1.0;
    std::string m_XLabel;
    std::string m_Back;   // under the marks
    std::string m_Marks;
    std::string m_Legend;
};

}  // namespace brawl
