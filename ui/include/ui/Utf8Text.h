#pragma once

// Text crosses between the engine and the window here and only here: the
// engine holds UTF-8 in std::string, the widgets hold QString.
//
// Both ways keep every character, embedded NULs included. Bytes that are no
// UTF-8 become U+FFFD on the way in; a lone surrogate half in a QString comes
// out the way Qt encodes it (as "?").

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A leading U+FEFF is kept as the character it is: QString::fromUtf8 would
// take it for a byte order mark and drop it, and a cell would then show less
// than it holds.
inline QString ToQString(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Where `utf8` can be cut so that its two sides, converted apart, give
// together what it gives converted whole: the first place at or after `at`
// (the last at or before it) where no continuation byte follows, as every
// character starts with another byte and a byte that is no UTF-8 reads as one
// U+FFFD by itself. Both ends of the text are such places. None when the four
// bytes from `at` on (back from `at`) are all continuation bytes, which UTF-8
// never has.
inline bool IsCharacterStart(std::string_view utf8, std::size_t at) {
    return at == 0 || at == utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80;
}

inline std::optional<std::size_t> CharacterStartFrom(std::string_view utf8, std::size_t at) {
    for (std::size_t cut = at; cut <= utf8.size() && cut < at + 4; ++cut) {
        if (IsCharacterStart(utf8, cut)) return cut;
    }
    return std::nullopt;
}

inline std::optional<std::size_t> CharacterStartBefore(std::string_view utf8, std::size_t at) {
    for (std::size_t cut = std::min(at, utf8.size()) + 1; cut-- > 0 && cut + 4 > at;) {
        if (IsCharacterStart(utf8, cut)) return cut;
    }
    return std::nullopt;
}

}  // namespace ui
