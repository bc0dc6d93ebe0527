/*
 * Converts between TColor integers, laid out as 0x00BBGGRR with system colours marked by a 0xFF
 * high byte plus an index, and QColor, and reads and writes them as "clXxx" names or "$" hex text.
 * System colours resolve through a fixed table of Windows' default RGB values, so converting back
 * yields a plain RGB, never an index. It also measures the contrast ratio of two colours from
 * their relative luminance, and moves a colour's lightness until it reaches a required contrast
 * against a background.
 */
#include "ColorText.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct NamedColor {
    const char *name;
    uint32_t value;
};

// Sets the high byte to 0xFF and keeps the index in the low byte: sys(15), clBtnFace, is
// 0xFF00000F.
constexpr uint32_t sys(uint32_t index) { return 0xFF000000u | index; }

// Plain colours first: only these can match an RGB value when a colour is written.
constexpr NamedColor kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", sys(10)},
    {"clActiveCaption", sys(2)},
    {"clAppWorkSpace", sys(12)},
    {"clBackground", sys(1)},
    {"clBtnFace", sys(15)},
    {"clBtnHighlight", sys(20)},
    {"clBtnShadow", sys(16)},
    {"clBtnText", sys(18)},
    {"clCaptionText", sys(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clGrayText", sys(17)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clHotLight", sys(26)},
    {"clInactiveBorder", sys(11)},
    {"clInactiveCaption", sys(3)},
    {"clInactiveCaptionText", sys(19)},
    {"clInfoBk", sys(24)},
    {"clInfoText", sys(23)},
    {"clMenu", sys(4)},
    {"clMenuBar", sys(30)},
    {"clMenuHighlight", sys(29)},
    {"clMenuText", sys(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", sys(0)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clWindowText", sys(8)},
};
// Must equal the number of plain entries at the head of kColors, or ColorToString would name a
// system colour or miss a plain one.
constexpr int kPlainColors = 20;

// Windows' default scheme, as #RRGGBB, by system colour index.
constexpr uint32_t kSystemRgb[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

} // namespace

QColor TColorToQColor(TColor color)
{
    const auto v = uint32_t(color);
    if ((v & 0xFF000000u) == 0xFF000000u) {
        const uint32_t index = v & 0xFFu;
        // The table holds 31 entries; an index past them reads as black.
        const uint32_t rgb = index < std::size(kSystemRgb) ? kSystemRgb[index] : 0;
        return QColor::fromRgb(QRgb(0xFF000000u | rgb));
    }
    // The low byte is red: 0x0080FF gives red 255, green 128, blue 0. Any high byte other than
    // 0xFF is dropped.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    // Alpha is dropped, so the result's high byte is always zero.
    return TColor(uint32_t(qRed(rgb)) | (uint32_t(qGreen(rgb)) << 8) | (uint32_t(qBlue(rgb)) << 16));
}

QString ColorToString(const QColor &color)
{
    const auto v = uint32_t(QColorToTColor(color));
    // Only plain colours are named, such as white as "clWhite"; anything else becomes "$" and
    // eight upper-case hex digits, so orange (255, 128, 0) gives "$000080FF".
    for (int i = 0; i < kPlainColors; ++i)
        if (kColors[i].value == v) return QLatin1String(kColors[i].name);
    return QStringLiteral("$%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

bool TryStringToColor(const QString &text, QColor &out)
{
    // System names match here too, case-insensitively, so "clbtnface" reads as index 15, 0xF0F0F0.
    for (const NamedColor &c : kColors) {
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            out = TColorToQColor(TColor(c.value));
            return true;
        }
    }
    int v;
    // On both failing paths out is left unchanged.
    if (!TryStrToInt(text, v)) return false;
    out = TColorToQColor(v);
    return true;
}

QColor StringToColor(const QString &text)
{
    QColor c;
    if (!TryStringToColor(text, c)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return c;
}

namespace {
double Luminancia(const QColor &c)
{
    // Linearises an sRGB channel: a straight division below the threshold, the 2.4 power curve
    // above it.
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}
} // namespace

double ContrasteCores(const QColor &a, const QColor &b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    // The 0.05 keeps the ratio finite; it runs from 1 for equal colours to 21 for black against
    // white (1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CorLegivelSobre(const QColor &cor, const QColor &fundo, double contrasteMinimo)
{
    if (ContrasteCores(cor, fundo) >= contrasteMinimo) return cor;
    // Towards white on a background darker than the middle, towards black otherwise.
    const bool clarear = ContrasteCores(fundo, Qt::white) > ContrasteCores(fundo, Qt::black);
    const QColor hsl = cor.toHsl();
    const int h = hsl.hslHue(), s = hsl.hslSaturation();
    int l = hsl.lightness();
    QColor melhor = cor;
    // Steps lightness one unit at a time, keeping hue and saturation, and stops at the first step
    // that passes. If none passes, the last one tried (lightness 255 or 0) is returned; a colour
    // already at that end comes back unchanged.
    while (clarear ? l < 255 : l > 0) {
        l += clarear ? 1 : -1;
        melhor = QColor::fromHsl(h, s, l).toRgb();
        if (ContrasteCores(melhor, fundo) >= contrasteMinimo) break;
    }
    return melhor;
}
