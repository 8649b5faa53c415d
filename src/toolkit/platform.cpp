#include "toolkit/platform.h"

#include "toolkit/to_qt.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace tk {
namespace {

#ifdef Q_OS_WIN

QString settingsFolder()
{
    return "C:/Program Files";
}

QString decode(QByteArrayView bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QByteArray encode(const QString& character)
{
    return character.toLocal8Bit();
}

#else

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tictactoe-parvanel";
}

/// Windows-1252 is Latin-1 but for the 32 bytes from 0x80. Qt's own converter would cost a megabyte.
constexpr int firstSpecial = 0x80;
constexpr QStringView specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

QString decode(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (const int index = character.unicode() - firstSpecial; index >= 0 && index < specials.size())
            character = specials[index];
    }
    return text;
}

QByteArray encode(const QString& character)
{
    const qsizetype index = specials.indexOf(character);
    return index < 0 ? character.toLatin1() : QByteArray(1, char(firstSpecial + index));
}

#endif

} // namespace

std::filesystem::path settingsPath()
{
    return QDir(settingsFolder()).filesystemPath() / "TicTacToe.txt";
}

char decimalSeparator()
{
    return QLocale::system().decimalPoint() == u',' ? ',' : '.';
}

std::string fromAnsi(std::string_view bytes)
{
    return decode(bytes).toStdString();
}

std::string toAnsi(std::string_view text)
{
    std::string bytes;
    // Each system has its own substitutes for what it cannot encode; none of them reads back the same.
    for (const char32_t code : toQt(text).toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const QByteArray encoded = encode(character);
        bytes += decode(encoded) == character ? encoded.toStdString() : "?";
    }
    return bytes;
}

} // namespace tk
