/*
 * Checks that fonts are examined before use and that a bad one costs one logged error and a null
 * font, not a crash. Most tests start from the bytes of a shipped font, held in good; the damage
 * table spoils a copy, Write puts it in a temporary folder and Font loads it from there. Pointing
 * the resource root at that folder lets the store's own lookups meet the damaged or absent file.
 * The last tests pin down the glyph pictures and character coverage of the sound fonts.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Support/UITestSupport.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/internal/FontFileCheck.h"

namespace ui_test {
namespace {

using engine::Font;
using engine::LogLevel;
namespace fs = std::filesystem;

std::string ShippedFontPath(const std::string& name) { return engine::Resources::Root() + "/Fonts/" + name + ".ttf"; }

// A file that cannot be read gives an empty string.
std::string Bytes(const std::string& path) { return engine::FileSystem::ReadAllText(path).value_or(""); }

// TrueType numbers are big-endian: 60000 is 0xEA60, written as 0xEA then 0x60.
void PutU16(std::string& bytes, size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xff);
}

void PutU32(std::string& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// Where the table directory says a table lies: the offset of its record.
size_t RecordOf(const std::string& bytes, const std::string& tag) {
    // The table count is at byte 4, and 16-byte records follow the 12-byte header. The casts keep
    // bytes above 0x7f from turning negative.
    const unsigned tables = static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
    for (unsigned i = 0; i < tables; ++i)
        if (bytes.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    // No record can start at 0, since the header is there, so 0 means the tag was not found.
    return 0;
}

std::uint32_t U32At(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

class FontFileTest : public UITest {
protected:
    FontFileTest() {
        std::string pattern = (fs::temp_directory_path() / "poolhall_fonts_XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (mkdtemp(pattern.data())) folder = pattern;
        fs::create_directories(folder / "Fonts");
        // Must be read while the root still points at the shipped fonts, before a test calls
        // SetRoot.
        good = Bytes(ShippedFontPath("DejaVuSans"));
    }
    ~FontFileTest() override {
        engine::Resources::SetRoot("");
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder / "Fonts" / (name + ".ttf");
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    fs::path folder;
    std::string good;
};

// One way to spoil a font. spoil takes its bytes by value, so good stays intact, and reason is a
// piece of text the error must contain.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> spoil;
    const char* reason;
};

std::string CutTo(std::string bytes, size_t size) { return bytes.substr(0, std::min(size, bytes.size())); }

const Damage kDamages[] = {
    {"Empty", [](std::string) { return std::string(); }, "Not a TrueType font"},
    {"CutInTheHeader", [](std::string b) { return CutTo(b, 11); }, "too short"},
    {"CutInTheDirectory", [](std::string b) { return CutTo(b, 100); }, "table directory runs past the end"},
    {"CutAt1000Bytes", [](std::string b) { return CutTo(b, 1000); }, "runs past the end of the file"},
    {"CutAt20000Bytes", [](std::string b) { return CutTo(b, 20000); }, "runs past the end of the file"},
    {"CutInHalf", [](std::string b) { return CutTo(b, b.size() / 2); }, "runs past the end of the file"},
    {"LastByteMissing", [](std::string b) { return CutTo(b, b.size() - 1); }, "runs past the end of the file"},
    {"ByteChangedInTheOutlines",
     [](std::string b) {
         // A record is tag, checksum, offset and length, four bytes each, so the table's offset is
         // at +8.
         const size_t glyf = U32At(b, RecordOf(b, "glyf") + 8);
         // XOR with a nonzero value always changes the byte, whatever the font holds there.
         b[glyf + 5000] = static_cast<char>(b[glyf + 5000] ^ 0x5a);
         return b;
     },
     "table 'glyf' fails its checksum"},
    {"NoTables",
     [](std::string b) {
         PutU16(b, 4, 0);
         return b;
     },
     "table count 0"},
    {"TooManyTables",
     [](std::string b) {
         PutU16(b, 4, 60000);
         return b;
     },
     "table count 60000"},
    {"TableOffsetBeyondTheEnd",
     [](std::string b) {
         // So near the top of 32 bits, offset plus length can wrap round to a small number; the
         // bounds check must still refuse it.
         PutU32(b, RecordOf(b, "hmtx") + 8, 0xFFFFFF00u);
         return b;
     },
     "table 'hmtx' runs past the end"},
    {"CharacterMapMissing",
     [](std::string b) {
         // The new tag is as long as the old, so nothing else in the file moves.
         b.replace(RecordOf(b, "cmap"), 4, "cmaX");
         return b;
     },
     "table 'cmap' is missing"},
    {"NotAFontAtAll", [](std::string) { return std::string("Copyright (c) 2003 by Bitstream, Inc."); },
     "Not a TrueType font"},
};

class DamagedFontTest : public FontFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFontTest, IsRefusedWithOneErrorNamingTheFile) {
    const Damage& damage = GetParam();
    const std::string path = Write("Damaged", damage.spoil(good));
    // Forgets earlier messages, so the count of one covers this load alone.
    Debug::Clear();
    EXPECT_EQ(Font::FromFile(path), nullptr);
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1);
    const std::string& message = Debug::Entries().back().message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(damage.reason), std::string::npos) << message;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFontTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontFileTest, ADamagedStoreFontIsReportedOnceAndTextGoesOnWithoutIt) {
    Write("DejaVuSans", CutTo(good, 20000));
    engine::Resources::SetRoot(folder.string());
    Debug::Clear();
    GameObject* canvas = MakeCanvas();
    auto* label = UIFactory::Label(canvas, "Label", "STAGE 1", 40.0f);
    for (int frame = 0; frame < 5; ++frame) Frame();
    // This asks for the font once more after five frames, and the error count below must still be
    // one.
    EXPECT_EQ(Font::Default(), nullptr);
    EXPECT_EQ(label->preferredWidth(), 0.0f);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1) << "the failed load is remembered";
    EXPECT_TRUE(Debug::Contains("Font is damaged: " + (folder / "Fonts/DejaVuSans.ttf").string(), LogLevel::Error));
}

TEST_F(FontFileTest, AMissingStoreFontIsReportedOnce) {
    engine::Resources::SetRoot(folder.string());
    Debug::Clear();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Font::Load("Fonts/Absent"), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Debug::Contains("Font not found", LogLevel::Error));
}

TEST_F(FontFileTest, FontsReadFromBytesAreCheckedTheSameWay) {
    EXPECT_NE(Font::FromBytes("memory copy", good), nullptr);
    // With no path to report, the error gives the name passed in.
    EXPECT_EQ(Font::FromBytes("memory cut", CutTo(good, 5000)), nullptr);
    EXPECT_TRUE(Debug::Contains("Font is damaged: memory cut", LogLevel::Error));
}

// The glyphs keep the boxes they had when the interface was first drawn,
// so text looks and lines up as before.
TEST_F(FontFileTest, GlyphsKeepTheirBoxesAndTheirOutlineValue) {
    const auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    struct Box {
        char32_t character;
        int width, height, x, y;
    };
    for (const Box& box : {Box{'A', 49, 51, -8, -43}, Box{'o', 41, 44, -6, -35}, Box{'.', 22, 22, -3, -14}}) {
        const engine::GlyphBitmap glyph = font->RenderGlyph(font->GlyphIndex(box.character));
        SCOPED_TRACE(static_cast<char>(box.character));
        EXPECT_EQ(glyph.width, box.width);
        EXPECT_EQ(glyph.height, box.height);
        EXPECT_EQ(glyph.offset, glm::vec2(box.x, box.y));
    }
    // The dot: inside in its middle, empty in the padding, the outline between.
    const engine::GlyphBitmap dot = font->RenderGlyph(font->GlyphIndex('.'));
    const auto deepest = std::max_element(dot.distance.begin(), dot.distance.end());
    // Turns the flat index into row and column. The picture is 22 wide, so 10.5 give or take 0.5
    // accepts only the four middle pixels.
    const int at = static_cast<int>(deepest - dot.distance.begin());
    EXPECT_GT(*deepest, 140);
    EXPECT_NEAR(at / dot.width, 10.5, 0.5);
    EXPECT_NEAR(at % dot.width, 10.5, 0.5);
    EXPECT_EQ(dot.distance[0], 0);
    int edge = 0;
    // Counts pixels in the middle range of values, where the outline runs.
    for (unsigned char value : dot.distance) edge += value > 96 && value < 160;
    EXPECT_GT(edge, 20);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(FontFileTest, EveryShippedFontIsSoundAndDrawsEveryLatinCharacter) {
    int fonts = 0;
    for (const auto& entry : fs::directory_iterator(engine::Resources::Root() + "/Fonts")) {
        if (entry.path().extension() != ".ttf") continue;
        ++fonts;
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(engine::FontFileCheck::FindDamage(Bytes(entry.path().string())), "");
        const auto font = Font::FromFile(entry.path().string());
        ASSERT_NE(font, nullptr);
        for (char32_t c = 0x21; c <= 0xFF; ++c) {
            if ((c >= 0x7F && c < 0xA1) || c == '?') continue;  // controls, the no-break space, the fallback
            // A character the font lacks gets the glyph of '?', so an equal index means it is
            // missing.
            EXPECT_NE(font->GlyphIndex(c), font->GlyphIndex('?')) << static_cast<int>(c);
            EXPECT_GT(font->RenderGlyph(font->GlyphIndex(c)).width, 0) << static_cast<int>(c);
        }
    }
    // Also keeps the test from passing on an empty folder; update it when a font is added or
    // removed.
    EXPECT_EQ(fonts, 2);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ui_test
