// makesounds: synthesises the game's music and sound effects into the
// resource store's Audio folder, with the index tables the sound manager's
// clip lists follow.
//
//   makesounds <Assets/Resources/Audio>   (makesounds --help for the usage)
//
// Effects and the player's clips are mono 16-bit .wav; music is stereo .wav
// (tools/make-sounds.sh turns it into .ogg). Everything is made from seeded
// noise and fixed note lists, so running it again gives the same files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "EffectBook.h"
#include "MusicBook.h"
#include "SongRenderer.h"
#include "WaveFile.h"
#include "engine/io/FileSystem.h"

namespace {

// One row of the effect table. make builds the sound only when called, so reading the table
// synthesises nothing; name serves both as the file name and as the end of the resource path in
// the index.
struct EffectEntry {
    const char* name;
    const char* description;
    std::function<Signal()> make;
};

// The sound manager's effect list, by index. The player plays 5, 12 and 13
// (entering, wading and leaving water); the rest are for the interface and
// the stage flow.
const std::vector<EffectEntry>& SfxTable() {
    // A row's position is the index written to sfx_index.txt, so a row inserted in the middle
    // renumbers all rows after it; add new ones at the end. Counting from 0, water_enter is 5,
    // water_step 12 and water_exit 13.
    static const std::vector<EffectEntry> table = {
        {"ui_click", "UI click (button press)", EffectBook::UiClick},
        {"ui_back", "UI back / cancel", EffectBook::UiBack},
        {"menu_open", "in-game menu opens", EffectBook::MenuOpen},
        {"menu_close", "in-game menu closes", EffectBook::MenuClose},
        {"countdown_beep", "countdown beep", EffectBook::CountdownBeep},
        {"water_enter", "player enters water (splash)", EffectBook::WaterEnter},
        {"jump_whoosh", "jump whoosh", EffectBook::JumpWhoosh},
        {"landing_thud", "heavy landing thud", EffectBook::LandingThud},
        {"slide_start", "slide ride starts", EffectBook::SlideStart},
        {"slide_whoosh", "riding a slide (rushing water)", EffectBook::SlideWhoosh},
        {"ring_bump", "bumping a float ring", EffectBook::RingBump},
        {"goal_chime", "goal reached chime", EffectBook::GoalChime},
        {"water_step", "player wades in water (small splash)", EffectBook::WaterStep},
        {"water_exit", "player leaves water (dripping pour)", EffectBook::WaterExit},
        {"stage_clear", "stage clear fanfare", EffectBook::StageClear},
    };
    return table;
}

// WriteMusic reads this by song index, so the moods stand in the order of MusicBook::Songs(); a
// song added or moved there needs the same change here.
const char* kSongMoods[] = {"title screen: calm pads and a bell tune", "stage: bright, easy electric piano",
                            "stage: sunny bell tune over rolling marimba", "stage: bouncy and bright"};

// Prints a line for success and failure alike, so a failed file is named while the caller carries
// on with the next one.
bool WriteMono(const std::filesystem::path& file, const Signal& signal) {
    const bool ok = WaveFile::Write(file.string(), 1, kSampleRate, signal.samples());
    std::printf("%s %s (%.2f s)\n", ok ? "wrote" : "FAILED", file.string().c_str(), signal.seconds());
    return ok;
}

// Reports a folder that cannot be made instead of throwing.
bool MakeFolder(const std::filesystem::path& folder) {
    // With the error_code overload a folder that already exists is no error, so a second run
    // writes into the same place.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    std::fprintf(stderr, "makesounds: cannot make the folder %s (%s)\n", folder.string().c_str(),
                 error.message().c_str());
    return false;
}

bool WriteEffects(const std::filesystem::path& audio) {
    // Must come before the index is opened: making SFX also makes the missing parents, audio among
    // them, and an ofstream creates no folders.
    if (!MakeFolder(audio / "SFX")) return false;
    std::ofstream index(audio / "sfx_index.txt");
    index << "# Sound manager effect clips (sfxClips), by index. Made by editor/makesounds.\n"
          << "# index\tresource path\twhat it is\n";
    bool ok = true;
    for (size_t i = 0; i < SfxTable().size(); ++i) {
        const EffectEntry& entry = SfxTable()[i];
        // &= does not short-circuit, so the remaining effects are still made after one fails. The
        // index row is written either way, which keeps the numbering equal to the table.
        ok &= WriteMono(audio / "SFX" / (std::string(entry.name) + ".wav"), entry.make());
        index << i << "\tAudio/SFX/" << entry.name << "\t" << entry.description << "\n";
    }
    // The stream tests false when the index could not be opened, so that also fails the step.
    return ok && static_cast<bool>(index);
}

bool WritePlayerClips(const std::filesystem::path& audio) {
    if (!MakeFolder(audio / "Player")) return false;
    bool ok = true;
    // Variants 0 to 3 are saved as footstep_tile_1 to footstep_tile_4: the files count from 1.
    for (int variant = 0; variant < 4; ++variant)
        ok &= WriteMono(audio / "Player" / ("footstep_tile_" + std::to_string(variant + 1) + ".wav"),
                        EffectBook::FootstepTile(variant));
    ok &= WriteMono(audio / "Player" / "land.wav", EffectBook::PlayerLand());
    return ok;
}

bool WriteMusic(const std::filesystem::path& audio) {
    if (!MakeFolder(audio / "Music")) return false;
    std::ofstream index(audio / "bgm_index.txt");
    index << "# Sound manager music clips (bgmClips), by index; seamless loops. Made by editor/makesounds.\n"
          << "# index\tresource path\tmood\n";
    bool ok = true;
    const std::vector<Song> songs = MusicBook::Songs();
    for (size_t i = 0; i < songs.size(); ++i) {
        StereoMix mix = SongRenderer::Render(songs[i]);
        // Brings the loudest sample of either channel to 0.8, so that the clamp in WaveFile::Write
        // cuts nothing off: a peak of 1.6 is scaled by 0.5. Both channels get the same factor,
        // which keeps the stereo balance.
        mix.Scale(0.8f / mix.Peak());
        const std::filesystem::path file = audio / "Music" / (songs[i].name + ".wav");
        const bool written = WaveFile::Write(file.string(), 2, kSampleRate, mix.Interleaved());
        std::printf("%s %s (%.2f s, %d bpm)\n", written ? "wrote" : "FAILED", file.string().c_str(),
                    mix.left().seconds(), songs[i].bpm);
        ok &= written;
        // The path has no extension, so the row stays right once the .wav has been turned into
        // .ogg.
        index << i << "\tAudio/Music/" << songs[i].name << "\t" << kSongMoods[i] << "\n";
    }
    return ok && static_cast<bool>(index);
}

constexpr const char* kUsage =
    "Usage: makesounds FOLDER\n"
    "Synthesises the game's effects, player clips and music as .wav files, with\n"
    "their index tables, into FOLDER (Assets/Resources/Audio; made when missing).\n"
    "tools/make-sounds.sh runs it and turns the music into .ogg.\n"
    "\n"
    "Options:\n"
    "  --help  this text\n";

// Returns 2 for a wrong call, so that a script can tell it from the 1 main returns when writing
// fails.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "makesounds: %s\n\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // --help together with another argument also ends up here, as the help test wants it alone.
    if (args.size() != 1) return UsageError("give exactly one output folder");
    // Tested before the folder, so that a mistyped option is not taken for a folder name and
    // created.
    if (args[0].starts_with("-")) return UsageError("unknown option \"" + args[0] + "\"");
    if (const std::string problem = engine::FileSystem::FolderWriteProblem(args[0]); !problem.empty())
        return UsageError("the output folder \"" + args[0] + "\" " + problem);
    const std::filesystem::path audio = args[0];
    // && stops at the first group that fails: a failed effect means that neither player clips nor
    // music are written, although the other effects of its own group still are.
    const bool ok = WriteEffects(audio) && WritePlayerClips(audio) && WriteMusic(audio);
    return ok ? 0 : 1;
}
