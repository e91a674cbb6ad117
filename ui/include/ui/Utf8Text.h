#pragma once

// Text crosses between the engine and the window here and only here: the
// engine holds UTF-8 in std::string, the widgets hold QString.
//
// Both ways keep every character, embedded NULs included. Bytes that are no
// UTF-8 become U+FFFD on the way in; a lone surrogate half in a QString comes
// out the way Qt encodes it (as "?").

#include <QString>
#include <QStringDecoder>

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

}  // namespace ui
