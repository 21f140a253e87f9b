#include "util/device_name_windows.h"
#include "util/translation.h"
#include "util/utf8_path.h"

#include <array>
#include <string_view>

namespace gpsu {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

wchar_t upper(wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c; }

// The device a name stands for once Windows has cut it down (everything from the first dot
// or colon off, trailing spaces off), upper case, or empty. COM and LPT take a digit, or
// the superscripts 1 to 3 that Windows also reads as digits there.
std::wstring deviceOf(std::wstring_view name) {
    name = name.substr(0, name.find_first_of(L".:"));
    while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
    std::wstring base;
    for (wchar_t c : name) base += upper(c);
    static constexpr std::array<std::wstring_view, 6> WHOLE = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (std::wstring_view device : WHOLE)
        if (base == device) return base;
    if (base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT"))) {
        const wchar_t last = base[3];
        if ((last >= L'0' && last <= L'9') || last == L'\u00B9' || last == L'\u00B2' || last == L'\u00B3') return base;
    }
    return {};
}

} // namespace

std::string windowsDeviceReason(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (text.size() >= 4 && isSeparator(text[0]) && isSeparator(text[1]) && text[2] == L'.' && isSeparator(text[3]))
        return translate("DeviceNameWindows", "\\\\.\\ names a Windows device, not a file");
    std::wstring_view name = text;
    if (const std::size_t slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        name.remove_prefix(slash + 1);
    else if (name.size() >= 2 && name[1] == L':')
        name.remove_prefix(2); // "C:NUL", relative to drive C's current folder
    const std::wstring device = deviceOf(name);
    if (device.empty()) return {};
    std::wstring_view whole = name;
    while (!whole.empty() && (whole.back() == L' ' || whole.back() == L'.')) whole.remove_suffix(1);
    const std::string deviceText = utf8Of(std::filesystem::path(device));
    if (whole.size() == device.size())
        return fillIn(translate("DeviceNameWindows", "%1 is a Windows device name, not a file"), deviceText);
    return fillIn(translate("DeviceNameWindows", "%1 names the Windows device %2, not a file"),
                  utf8Of(std::filesystem::path(std::wstring(name))), deviceText);
}

} // namespace gpsu
