/*
 * Checks the settings file first as pure bytes, through formatSettings and parseSettings, and then
 * on disk, through load and iSaveConf. The byte tests share eightLines, the text before the level,
 * and sample, the record that this text stands for. The disk tests put odd things in the file's
 * place and check that loading falls back to the defaults and that saving neither damages nor
 * litters.
 */
#include "settings/settings.h"

#include "support/settings_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

Module1 parse(const std::string& bytes)
{
    return parseSettings(bytes, '.');
}

// The bytes \xE9 and \x80 are é and € in Windows-1252, while sample holds the same name in UTF-8,
// so comparing the two also checks the conversion.
std::string eightLines(const std::string& lineEnd = "\r\n")
{
    std::string bytes;
    for (const char* line : {"a", "b", "c", "d", "e", "f", " Jos\xE9 \x80", ""})
        bytes += line + lineEnd;
    return bytes;
}

// The order of the fields is not that of the lines: a to f come first in the file, then the two
// names, then the level. The leading false has no line.
Module1 sample(std::int16_t nivel)
{
    return {false, nivel, " José €", "", "a", "b", "c", "d", "e", "f"};
}

struct SettingsFile : testing::Test {
    Module1 loaded()
    {
        settings.load();
        return settings.record;
    }

    void save(const Module1& record)
    {
        settings.record = record;
        settings.iSaveConf();
    }

    SettingsFolder disk;
    Settings settings{disk.file, '.'};
};

} // namespace

TEST(SettingsFormat, IsNineAnsiLinesEndedByCrLf)
{
    EXPECT_EQ(formatSettings({}), "250-250-250\r\n250-250-250\r\n10-10-10\r\n10-10-10\r\n237-28-36\r\n"
                                  "237-28-36\r\nJugador 1\r\nJugador 2\r\n3\r\n");
    EXPECT_EQ(formatSettings(sample(-2)), eightLines() + "-2\r\n");
}

TEST(SettingsFormat, TakesTheFirstNineLinesAsTheyStand)
{
    // The level may lack its line end, have blanks around it or be a fraction (6.6 gives 7). A
    // lone "\r" ends a line too.
    for (const std::string& bytes : {eightLines() + "7", eightLines() + " 7 \r\n", eightLines("\r") + "7\r",
                                     eightLines() + "6.6\r\nmore\r\nlines"})
        EXPECT_EQ(parse(bytes), sample(7)) << bytes;
}

TEST(SettingsFormat, AnUnreadableLevelGivesAllDefaults)
{
    // With "\r\n4" the ninth line is empty and the 4 stands on the tenth, where it does not count.
    for (const auto* level : {"", "\r\n4", "tres", "32768", "1 2"})
        EXPECT_EQ(parse(eightLines() + level), Module1{}) << level;
    // A lone "\n" ends no line, so all of this is one long first line and there is no level.
    EXPECT_EQ(parse(eightLines("\n") + "4\n"), Module1{});
    EXPECT_EQ(parse(""), Module1{});
}

TEST(SettingsFormat, EveryByteOfALineSurvivesReadingAndWriting)
{
    // Holds every byte value but "\r", which would end the line. The "\n" in front comes right
    // after a "\r\n", so a reader that swallows more than one "\n" there would lose it.
    std::string line = "\n";
    for (int byte = 0; byte < 256; ++byte)
        line += byte == '\r' ? ' ' : char(byte);
    const std::string bytes = "\xEF\xBB\xBF\r\n\r\n\r\n\r\n\r\n\r\n" + line + "\r\n\xFF\xFE\r\n0\r\n";
    EXPECT_EQ(formatSettings(parse(bytes)), bytes);
}

TEST_F(SettingsFile, TheFirstSaveMakesTheFolder)
{
    // Loading has to cope with the missing folder; only the save makes it again.
    fs::remove(disk.folder);
    EXPECT_EQ(loaded(), Module1{});
    save(sample(0));
    EXPECT_EQ(disk.bytes(), eightLines() + "0\r\n");
    EXPECT_EQ(loaded(), sample(0));
}

TEST_F(SettingsFile, AHugeFileIsReadNoFurtherThanItsSettings)
{
    constexpr std::uintmax_t huge = 8ull << 30; // sparse
    disk.write(eightLines() + "4\r\n");
    fs::resize_file(disk.file, huge);
    EXPECT_EQ(loaded(), sample(4));

    // Now the file is nothing but zero bytes, so no line end ever comes to stop the reading; only
    // the size limit does.
    disk.write("");
    fs::resize_file(disk.file, huge);
    EXPECT_EQ(loaded(), Module1{});

    // A level line that the limit cuts short must not pass for a number.
    disk.write(eightLines() + "4" + std::string(settingsSizeLimit, ' ') + "x");
    // The x lies beyond the limit. What is left, a 4 with blanks after it, would by itself be a
    // valid level.
    EXPECT_EQ(loaded(), Module1{});
}

TEST_F(SettingsFile, AFolderOrAPipeInItsPlaceGivesTheDefaultsAndIsLeftAlone)
{
    fs::create_directory(disk.file);
    save(sample(1));
    EXPECT_EQ(loaded(), Module1{});

    // fs::remove throws on a folder that is not empty, so this also shows that the save put
    // nothing inside.
    fs::remove(disk.file);
    ASSERT_EQ(mkfifo(disk.file.c_str(), 0600), 0);
    save(sample(1));
    EXPECT_EQ(loaded(), Module1{});
    EXPECT_TRUE(fs::is_fifo(disk.file));
}

TEST_F(SettingsFile, AFailedSaveLeavesTheOldFileAndNoLitter)
{
    save(sample(1));

    // As on a full disk, the write fails after a few bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once
    // ignored, the write just returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    save(sample(2));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(disk.record(), sample(1));
    // A single entry means that no half-written temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.folder), {}), 1);
    // The record still holds sample(2) after the failed save, so saving again is enough.
    settings.iSaveConf();
    EXPECT_EQ(disk.record(), sample(2));
}

TEST_F(SettingsFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    save(Module1{});
    fs::permissions(disk.file, fs::perms(0666));
    fs::permissions(disk.folder, fs::perms(0555));

    // Root may write anywhere.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    // Shows that the folder really refuses new files; otherwise the save might have replaced the
    // file instead of writing into it. The result is checked only after the user and the
    // permissions are restored, so that the folder can be deleted.
    const bool folderIsWritable = std::ofstream(disk.folder / "probe").is_open();
    save(sample(2));
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(disk.folder, fs::perms(0700));

    EXPECT_FALSE(folderIsWritable);
    EXPECT_EQ(disk.bytes(), eightLines() + "2\r\n");
}
