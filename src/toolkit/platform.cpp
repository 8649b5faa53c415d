#include "toolkit/platform.h"

#include "toolkit/to_qt.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tk {
namespace {

#ifdef Q_OS_WIN
constexpr auto ansiCodePage = QStringConverter::System;

QString settingsFolder()
{
    return "C:/Program Files";
}
#else
constexpr auto ansiCodePage = "windows-1252";

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tictactoe-parvanel";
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
    QStringDecoder decode(ansiCodePage);
    return QString(decode(QByteArrayView(bytes))).toStdString();
}

std::string toAnsi(std::string_view text)
{
    QStringEncoder encode(ansiCodePage);
    QStringDecoder decode(ansiCodePage);
    std::string bytes;
    // Each system has its own substitutes for what it cannot encode; none of them reads back the same.
    for (const char32_t code : toQt(text).toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const QByteArray encoded = encode(character);
        bytes += QString(decode(encoded)) == character ? encoded.toStdString() : "?";
    }
    return bytes;
}

} // namespace tk
