// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1251 code page as a table of its upper 128 code points; the lower half is ASCII.
#include "schedule/Windows1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace urokolad {
namespace {

constexpr std::array<char16_t, 128> UpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 0x80
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', // 0x88
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 0x90
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F', // 0x98
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7', // 0xA0
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', // 0xA8
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', // 0xB0
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457', // 0xB8
    u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415', u'\u0416', u'\u0417', // 0xC0
    u'\u0418', u'\u0419', u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F', // 0xC8
    u'\u0420', u'\u0421', u'\u0422', u'\u0423', u'\u0424', u'\u0425', u'\u0426', u'\u0427', // 0xD0
    u'\u0428', u'\u0429', u'\u042A', u'\u042B', u'\u042C', u'\u042D', u'\u042E', u'\u042F', // 0xD8
    u'\u0430', u'\u0431', u'\u0432', u'\u0433', u'\u0434', u'\u0435', u'\u0436', u'\u0437', // 0xE0
    u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D', u'\u043E', u'\u043F', // 0xE8
    u'\u0440', u'\u0441', u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447', // 0xF0
    u'\u0448', u'\u0449', u'\u044A', u'\u044B', u'\u044C', u'\u044D', u'\u044E', u'\u044F', // 0xF8
};

constexpr char Unrepresentable = '?';

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // The table holds nothing beyond the Basic Multilingual Plane.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

struct SequenceShape {
    std::size_t ContinuationCount;
    char32_t LeadBits;
    char32_t SmallestCodePoint; // Anything smaller is an overlong form, which is malformed.
};

std::optional<SequenceShape> ShapeOf(std::uint8_t lead) {
    if ((lead & 0xE0) == 0xC0) {
        return SequenceShape{1, char32_t{lead} & 0x1Fu, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return SequenceShape{2, char32_t{lead} & 0x0Fu, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return SequenceShape{3, char32_t{lead} & 0x07u, 0x10000};
    }
    return std::nullopt;
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Reads one UTF-8 sequence at `position` and moves past it; a malformed sequence gives no code
// point and moves one byte on, so that each of its bytes becomes one "?".
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<std::uint8_t>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    const auto shape = ShapeOf(lead);
    if (!shape || text.size() - position < shape->ContinuationCount) {
        return std::nullopt;
    }
    char32_t codePoint = shape->LeadBits;
    for (std::size_t i = 0; i < shape->ContinuationCount; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[position + i]);
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < shape->SmallestCodePoint || !IsScalarValue(codePoint)) {
        return std::nullopt;
    }
    position += shape->ContinuationCount;
    return codePoint;
}

struct CodePointByte {
    char16_t CodePoint;
    std::uint8_t Byte;
};

// The upper half again, ordered by code point, so that encoding finds a byte by binary search.
constexpr std::array<CodePointByte, 128> UpperHalfByCodePoint = [] {
    std::array<CodePointByte, 128> entries{};
    for (std::size_t index = 0; index < UpperHalf.size(); ++index) {
        entries[index] = {UpperHalf[index], static_cast<std::uint8_t>(0x80 + index)};
    }
    std::ranges::sort(entries, {}, &CodePointByte::CodePoint);
    return entries;
}();

char ByteOf(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    const auto* entry =
        std::ranges::lower_bound(UpperHalfByCodePoint, codePoint, {}, &CodePointByte::CodePoint);
    if (entry != UpperHalfByCodePoint.end() && entry->CodePoint == codePoint) {
        return static_cast<char>(entry->Byte);
    }
    return Unrepresentable;
}

} // namespace

std::string EncodeWindows1251(std::string_view utf8Text) {
    std::string bytes;
    bytes.reserve(utf8Text.size());
    std::size_t position = 0;
    while (position < utf8Text.size()) {
        const auto codePoint = NextCodePoint(utf8Text, position);
        bytes += codePoint ? ByteOf(*codePoint) : Unrepresentable;
    }
    return bytes;
}

std::string DecodeWindows1251(std::string_view windows1251Bytes) {
    std::string text;
    text.reserve(windows1251Bytes.size() * 2);
    for (const char byte : windows1251Bytes) {
        const auto code = static_cast<std::uint8_t>(byte);
        AppendUtf8(text, code < 0x80 ? char32_t{code} : char32_t{UpperHalf[code - 0x80]});
    }
    return text;
}

} // namespace urokolad
