#include "platform/Application.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

#include "Classes/Config/LanguageCodes.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/SignIn.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/RegularFile.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFile.h"
#include "engine/text/Captions.h"
#include "platform/Failure.h"
#include "server/DamagedDatabase.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::Settings;

// An open town saves 0.3 seconds after the request to exit (UITownMenu's kExitDelay), so the game
// waits a little longer than that.
constexpr float kSecondsToSave = 0.4f;
// A purchase under way gets this long to finish.
constexpr float kSecondsForReplies = 2.f;
// The last save is tried this many times, so far apart, before the player hears that it failed.
constexpr int kLastSaveTries = 5;
constexpr std::chrono::milliseconds kBetweenLastSaves{200};

// The caption that tells of a count of entries, in its own words where there is one: English
// says "1 entry", where it said "1 entries".
std::string counted(std::string_view key, std::size_t count) {
  if (count == 1) {
    const std::string one = fmt::format("{}.one", key);
    if (engine::Captions::instance().all().contains(one)) return engine::caption(one);
  }
  return engine::caption(key);
}

// What a notice of a failed save tells of: it goes once a later save puts the changes on disk.
constexpr std::string_view kNotSaved = "not saved";

// The player reads the true cause of a failed save. A store that could not be written and was
// made again lost nothing, and says so.
void warnOfFailedSave(const Settings::FlushFailure& failure, const fs::path& folder) {
  using enum engine::SettingsFile::Failure::Cause;
  if (!failure.keptAs.empty()) {
    return engine::showMessageToRead(
        engine::caption("store.remade.title"),
        Helper::Format(engine::caption("store.remade"), failure.keptAs.string()));
  }
  std::string text;
  const fs::path store = folder / "settings.db";
  switch (failure.cause) {
    case kDiskFull: text = engine::caption("store.not-saved"); break;
    case kFileTooLarge: {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      const long long kib =
          limit.rlim_cur == RLIM_INFINITY ? -1 : static_cast<long long>(limit.rlim_cur / 1024);
      text = Helper::Format(engine::caption("store.not-saved.size-limit"), kib);
      break;
    }
    case kReadOnly:
      text = Helper::Format(engine::caption("store.not-saved.read-only"), folder.string());
      break;
    case kBusy: text = engine::caption("store.not-saved.busy"); break;
    // Mends the log's English line told inside a notice in the player's language: the store
    // is named by its path, and the line stays in the log.
    case kDamaged:
      text = Helper::Format(engine::caption("store.not-saved.damaged"), store.string());
      break;
    // Mends a read that failed for a moment told in SQLite's words, as a malformed file.
    case kDiskFault: text = engine::caption("store.not-saved.disk-fault"); break;
    case kOther:
      text = Helper::Format(engine::caption("store.not-saved.other"), store.string());
      break;
  }
  engine::showMessageBox(engine::caption("store.not-saved.title"), text,
                         engine::MessagePlace::kCentre, std::string(kNotSaved));
}

// The player hears what became of a damaged store, and where it is, rather than find their towns
// gone without a word; and which save they are back at, when a copy stood in.
}  // namespace

std::optional<engine::Message> rescueNotice(const Settings::Rescue& rescue,
                                            const std::vector<engine::SetAsideFile>& notFiles,
                                            const fs::path& folder) {
  // A kept file in the saves' folder is named by its own name, and the folder once at the end,
  // where the whole path of each filled the notice and shrank it past reading.
  bool inFolder = false;
  const auto named = [&](const fs::path& each) {
    if (each.has_filename() &&
        each.parent_path().lexically_normal() == (folder / "").parent_path().lexically_normal()) {
      inFolder = true;
      return each.filename().string();
    }
    return each.string();
  };
  const std::string file = named(rescue.keptAs);
  const int values = static_cast<int>(rescue.values);
  const std::string when = Helper::ToTimeString(rescue.backAt);
  std::string text;
  // Mends a notice that gave the oldest save alone: each file that entries came from is named,
  // with its save and how many.
  const auto sources = [&] {
    std::string lines;
    for (const Settings::Rescue::Source& source : rescue.sources) {
      lines += "\n" + Helper::Format(counted("store.mended.from", source.entries),
                                     static_cast<int>(source.entries),
                                     Helper::ToTimeString(source.time), named(source.file));
    }
    return lines;
  };
  // Mends a store told as missing where something that was not a file lay in its place: the
  // player reads what lay there, below, and that the saves are back.
  const bool storeNotAFile = std::ranges::any_of(notFiles, [](const engine::SetAsideFile& each) {
    return each.file.filename() == "settings.db";
  });
  if (rescue.missing) {
    text = Helper::Format(
        counted(storeNotAFile ? "store.restored-in-its-place" : "store.restored-missing",
                rescue.values),
        when, rescue.sources.empty() ? std::string() : named(rescue.sources[0].file), values);
  } else if (rescue.keptAs.empty()) {
    // Mends entries whole in an older store told as damaged: they were behind its copy, and
    // only the others are counted as damaged.
    const std::size_t behind = rescue.behind ? rescue.behind->entries : 0;
    if (behind > 0) {
      text =
          Helper::Format(counted("store.behind", behind), Helper::ToTimeString(rescue.behind->time),
                         static_cast<int>(behind), when, named(rescue.behind->from));
    }
    if (rescue.mended.size() > behind) {
      const int damaged = values - static_cast<int>(behind);
      if (!text.empty()) text += "\n";
      text += Helper::Format(counted("store.mended", damaged), damaged, when) + sources();
    }
    if (!rescue.beyondCopies.empty()) {
      if (!text.empty()) text += "\n";
      text += Helper::Format(counted("store.beyond-copies", rescue.beyondCopies.size()),
                             static_cast<int>(rescue.beyondCopies.size()));
    }
  } else if (rescue.inPlace) {
    // Mends a false notice: a store that could not be made again was not set aside, and the
    // damaged file the player would be sent to is the one still in its place.
    if (rescue.backAt != 0) {
      text = Helper::Format(engine::caption("store.restored-in-place"), when);
    } else {
      text = values > 0 ? Helper::Format(counted("store.rescued-in-place", rescue.values), values)
                        : engine::caption("store.rescued-none-in-place");
    }
  } else if (rescue.backAt != 0) {
    text = Helper::Format(engine::caption("store.restored"), file, when) + sources();
  } else {
    text = values > 0 ? Helper::Format(counted("store.rescued", rescue.values), file, values)
                      : Helper::Format(engine::caption("store.rescued-none"), file);
  }
  // A list is joined as the player's language joins one: Chinese with its own comma, English
  // with an "and" before the last.
  const bool chinese =
      engine::Captions::instance().language() != engine::Captions::Language::English;
  const auto joined = [&](const std::vector<fs::path>& files) {
    std::string names = files.empty() ? std::string() : named(files[0]);
    for (std::size_t i = 1; i < files.size(); ++i) {
      if (chinese) {
        names += "、";
      } else {
        names += i + 1 < files.size() ? ", " : files.size() > 2 ? ", and " : " and ";
      }
      names += named(files[i]);
    }
    return names;
  };
  // Mends a notice that told another town's store, whole, as this town's missing: the player
  // reads that two towns, or two plays of this one, were found, which is played and where the
  // other is kept.
  // Mends two saves of the same second told as one saved last and the other at the same time:
  // the player reads that they were, and what chose the one played.
  const auto meeting = [&](std::string key, const Settings::Rescue::Met& met,
                           const std::vector<fs::path>& files) {
    using By = Settings::Rescue::Met::By;
    switch (met.by) {
      case By::kLaterSave: break;
      case By::kMoreSaves: key += ".same-time"; break;
      case By::kStore: key += ".same-save"; break;
      case By::kEven: key += ".even"; break;
      case By::kOtherDamaged: key += ".other-damaged"; break;
    }
    if (!text.empty()) text += "\n";
    text += Helper::Format(engine::caption(key), Helper::ToTimeString(met.played),
                           Helper::ToTimeString(met.other), joined(files));
  };
  if (rescue.twoTowns) {
    meeting("store.two-towns", *rescue.twoTowns, rescue.otherTowns);
  } else {
    for (const fs::path& other : rescue.otherTowns) {
      if (!text.empty()) text += "\n";
      text += Helper::Format(engine::caption("store.other-town"), named(other));
    }
  }
  if (rescue.twoLines) meeting("store.two-lines", *rescue.twoLines, rescue.otherLines);
  // A copy that could not be read no longer stops every start: the player hears which, and that
  // the game went on without it.
  if (!rescue.unreadCopies.empty()) {
    if (!text.empty()) text += "\n";
    text += Helper::Format(engine::caption("store.unread-copies"), joined(rescue.unreadCopies));
  }
  // Several things that were not files are told in one sentence, where each took a paragraph of
  // its own.
  if (notFiles.size() > 1) {
    std::vector<fs::path> places;
    std::vector<fs::path> kept;
    for (const engine::SetAsideFile& each : notFiles) {
      places.push_back(each.file.filename());
      kept.push_back(each.keptAs);
    }
    if (!text.empty()) text += "\n";
    text += Helper::Format(engine::caption("store.not-files"), joined(places), joined(kept));
  } else if (notFiles.size() == 1) {
    if (!text.empty()) text += "\n";
    text += Helper::Format(engine::caption("store.not-a-file"),
                           notFiles[0].file.filename().string(), named(notFiles[0].keptAs));
  }
  if (text.empty()) return std::nullopt;
  if (inFolder) text += "\n" + Helper::Format(engine::caption("store.kept-in"), folder.string());
  // Mends a title that told of damage where the store was missing and came back whole, or where
  // only another town's file lay among the saves.
  const std::size_t behind = rescue.behind ? rescue.behind->entries : 0;
  const bool damaged =
      !rescue.keptAs.empty() || rescue.mended.size() > behind || !rescue.beyondCopies.empty();
  const char* title = rescue.missing               ? "store.missing.title"
                      : damaged                    ? "store.rescued.title"
                      : behind > 0                 ? "store.behind.title"
                      : rescue.twoLines            ? "store.two-lines.title"
                      : rescue.twoTowns            ? "store.two-towns.title"
                      : !rescue.otherTowns.empty() ? "store.other-town.title"
                      : notFiles.empty()           ? "store.unread-copies.title"
                                                   : "store.not-a-file.title";
  return engine::Message{.title = engine::caption(title), .text = text};
}

namespace {

void tellOfRescue(const Settings::Rescue& rescue, const std::vector<engine::SetAsideFile>& notFiles,
                  const fs::path& folder) {
  if (auto notice = rescueNotice(rescue, notFiles, folder)) {
    engine::showMessageToRead(std::move(notice->title), std::move(notice->text));
  }
}

// Each server counts the logins by itself, so one's counter would lock the player out of another.
void noteServer(const std::string& serverUrl) {
  constexpr std::string_view kLastServerKey = "lastServer";
  if (Settings::instance().getString(kLastServerKey) == serverUrl) return;
  HttpHelper::ForgetLoginState();
  Settings::instance().setString(kLastServerKey, serverUrl);
}

std::unique_ptr<server::GameServer> startServer(const fs::path& folder) {
  server::GameServer::Options options;
  options.database = folder / "server.db";
  options.clock = engine::Clock::seconds;
  // The server's file and its journals are the folder's as much as the store's are.
  engine::setAsideStoreNotAFile(options.database);
  for (const char* journal : {"", "-journal", "-wal", "-shm"}) {
    engine::ownBytes(options.database.string() + journal);
  }
  try {
    return std::make_unique<server::GameServer>(options);
  } catch (const server::DamagedDatabase& damage) {
    engine::setAside(options.database, damage.what());
    return std::make_unique<server::GameServer>(options);
  }
}

// The language of the lines that refuse a start: the one that the player chose in that folder, as
// the store or else its copies apart hold it, or the computer's when none was chosen yet or none
// of them can be read. The store is only read, and not opened as another copy's may be.
// `shown` is the language of the game on screen, where it has one.
engine::Captions::Language refusalLanguage(const Application::Options& options, int shown = -1) {
  int language = shown;
  if (!Language::IsKnown(language)) {
    const fs::path store = options.dataFolder / "settings.db";
    const engine::SettingsFile::Values stored = engine::SettingsFile::rescue(store).values;
    const auto found = stored.find(GlobalKey::kLanguage);
    // Mends a store that could not be read refused in the computer's language, where the copies
    // apart that the start would have taken the town from hold the player's choice.
    const std::optional<std::string> text =
        found != stored.end() ? std::optional(found->second)
                              : Settings::copiedValue(store, GlobalKey::kLanguage);
    if (text) std::from_chars(text->data(), text->data() + text->size(), language);
  }
  if (!Language::IsKnown(language)) language = systemLanguage(options.systemLanguage);
  using enum engine::Captions::Language;
  return language == Language::Hans   ? Simplified
         : language == Language::Hant ? Traditional
                                      : English;
}

// An argument of a refusal's line as that language has it: texts of each language are taken in
// the line's own, anything else as it is.
const std::string& inLanguage(const engine::Captions::Texts& texts,
                              engine::Captions::Language language) {
  return texts[static_cast<std::size_t>(language)];
}
template <typename Arg>
const Arg& inLanguage(const Arg& arg, engine::Captions::Language) {
  return arg;
}

// A line that refuses a start, in the player's language and in English. The captions are read
// apart from those in use, which belong to the copy that holds the folder when both run in one
// process, as in the tests. Without captions the English line of the failure stands for both.
template <typename... Args>
Refusal refusalIn(int shown, const Application::Options& options, const std::runtime_error& failure,
                  std::string_view key, const Args&... args) {
  findAssets();
  const auto& captions = engine::Captions::instance().all();
  const auto found = captions.find(key);
  if (found == captions.end()) return {failure.what(), failure.what()};
  const auto in = [&](engine::Captions::Language language) {
    return Helper::Format(found->second[static_cast<std::size_t>(language)],
                          inLanguage(args, language)...);
  };
  const engine::Captions::Language language = refusalLanguage(options, shown);
  return {in(language), in(engine::Captions::Language::English), language};
}
template <typename... Args>
Refusal refusal(const Application::Options& options, const std::runtime_error& failure,
                std::string_view key, const Args&... args) {
  return refusalIn(-1, options, failure, key, args...);
}

// SQLite reports a full disk, or a limit on file sizes, as a "disk I/O error" more often than not.
// What the player reads is in their language, and only the system's reasons are in its own.
// `file` is the one that could not be had: the store, or the server's own beside it.
[[noreturn]] void explainFailure(const Application::Options& options,
                                 const std::runtime_error& failure, const fs::path& file) {
  constexpr std::uintmax_t kLeastRoom = 1 << 20;
  using enum engine::SettingsFile::Failure::Cause;
  const fs::path& folder = options.dataFolder;
  const auto* known = dynamic_cast<const engine::SettingsFile::Failure*>(&failure);
  std::error_code unknown;
  if ((known && known->cause == kDiskFull) ||
      (fs::space(folder, unknown).available < kLeastRoom && !unknown)) {
    throw refusal(options, failure, "game.disk-full", folder.string());
  }
  // Mends a failing disk told in SQLite's words, as a file that may not be written.
  if (known && known->cause == kDiskFault) {
    throw refusal(options, failure, "game.disk-fault", file.string(), known->reason);
  }
  const std::string why =
      known ? fmt::format("{}: {}", known->file.string(), known->reason) : failure.what();
  if (rlimit limit{}; getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    throw refusal(options, failure, "game.size-limited", why,
                  static_cast<long long>(limit.rlim_cur / 1024));
  }
  // SQLite's own words ("unable to open database file") follow a line in the player's language.
  throw refusal(options, failure, "game.store-unopenable", file.string(),
                known ? known->reason : std::string(failure.what()));
}

}  // namespace

// An installed game has all its assets in its prefix, apart from the saves (which the prefix
// ~/.local would otherwise hold in one folder with them). In a checkout the hand-written ones are
// read where they are written, and the build puts the rest by the program.
void findAssets() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = folder.parent_path() / "share/games/brackenholt";
  if (fs::is_directory(installed)) return engine::Files::instance().setRoots({installed});
  engine::Files::instance().setRoots({BRACKENHOLT_SOURCE_ASSETS, folder / "assets"});
}

fs::path Application::defaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "brackenholt";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return fs::path(home) / ".local/share/brackenholt";
  // Without a home of the environment's, the account's: the saves were put under whatever folder
  // the game was started from, a new town each time it was started from another.
  const passwd* account = getpwuid(getuid());
  const std::string_view accountHome = account && account->pw_dir ? account->pw_dir : "";
  return fs::path(accountHome.starts_with('/') ? accountHome : "/") / ".local/share/brackenholt";
}

// The refusals of a data folder that cannot be had speak the player's language, not English alone.
Application::Application(const Options& options) try
    : lock_(options.dataFolder), options_(options) {
  // A constant that the code names and the table lacks would read 0 without a word: a hiring cap
  // of 0 stops all hiring. The game does not start with one.
  if (const std::vector<std::string> missing = Tuning::NamesWithoutARow(); !missing.empty()) {
    throw std::runtime_error(
        fmt::format("The design table has no row for the constants {}", fmt::join(missing, ", ")));
  }
  findAssets();
  // The decoders start on the first screen's pictures while the store, the server and then the
  // window are made.
  game_.applicationWillOpenWindow();
  // A slot holds a town when it has its base record, whatever else it lacks.
  Settings::instance().setTownCount([](const Settings::Values& values) {
    int towns = 0;
    for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
      towns += values.contains(Helper::MakeingNewKey("base", slot)) ? 1 : 0;
    }
    return towns;
  });
  try {
    Settings::instance().open(options.dataFolder / "settings.db");
  } catch (const std::runtime_error& failure) {
    explainFailure(options, failure, options.dataFolder / "settings.db");
  }
  Settings::instance().setFlushFailedHandler(
      [folder = options.dataFolder](const Settings::FlushFailure& failure) {
        warnOfFailedSave(failure, folder);
      });
  // Mends "Not saved ... will try again" left on show after a later save wrote the changes.
  Settings::instance().setSavedAgainHandler([] { engine::withdrawMessage(kNotSaved); });
  // A save is written while the frames go on; a failed one is told of in the next frame.
  engine::Scheduler::instance().schedule(this, "saves", 0.f,
                                         [](float) { Settings::instance().poll(); });
  KeptTowns::SetFolder(options.dataFolder);

  noteServer(options.serverUrl);
  const bool ownServer = options.serverUrl.empty();
  try {
    if (ownServer && !options.noServer) server_ = startServer(options.dataFolder);
  } catch (const std::runtime_error& failure) {
    // A server's file that cannot be opened is named as itself, not as the store.
    explainFailure(options, failure, options.dataFolder / "server.db");
  }
  HttpHelper::SetBaseUrl(server_ ? server_->baseUrl() : options.serverUrl);

  // Nobody should need an identity number to play on their own computer.
  services_.emplace(DesktopServices::Options{options.systemLanguage,
                                             ownServer && !options.realNameForm,
                                             options.dataFolder / "device-id"});
} catch (const engine::FolderLock::Taken& taken) {
  throw refusal(options, taken, "game.folder-taken", options.dataFolder.string());
} catch (const engine::FolderLock::Unwritable& unwritable) {
  throw refusal(options, unwritable, "game.folder-unwritable", options.dataFolder.string(),
                unwritable.reason);
}

void Application::launch(engine::Size frameSize) {
  game_.applicationDidFinishLaunching(frameSize);
  // What was not a file among the saves is told of with what became of the store.
  const std::vector<engine::SetAsideFile> notFiles = engine::takeSetAside();
  const auto& rescue = Settings::instance().rescue();
  if (rescue || !notFiles.empty()) {
    tellOfRescue(rescue.value_or(Settings::Rescue{}), notFiles, options_.dataFolder);
  }
  // Mends a folder that grew by a file set aside at every start that met a fault or a file put
  // there; what the player was just told of stays.
  std::vector<fs::path> told;
  if (rescue) {
    told = rescue->otherTowns;
    told.insert(told.end(), rescue->otherLines.begin(), rescue->otherLines.end());
    told.push_back(rescue->keptAs);
  }
  for (const engine::SetAsideFile& each : notFiles) told.push_back(each.keptAs);
  engine::dropOldSetAside(options_.dataFolder, engine::Clock::seconds(), told);
  if (const auto& unsaved = Settings::instance().unsavedAtLastClose()) {
    const std::string when = unsaved->read ? Helper::ToTimeString(unsaved->time) : "";
    // Mends a damaged note told as changes to -1 entries lost at a time of nothing.
    constexpr auto kMostChanges = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const bool says = !when.empty() && unsaved->changes <= kMostChanges;
    engine::showMessageToRead(engine::caption("store.lost-at-close.title"),
                              says
                                  ? Helper::Format(counted("store.lost-at-close", unsaved->changes),
                                                   when, static_cast<int>(unsaved->changes))
                                  : engine::caption("store.lost-at-close.unsaid"));
  }
  // Mends what a save in play set aside as not a file being told only in the log: the player
  // hears of it in the frame after, as at a start.
  engine::Scheduler::instance().schedule(this, "set aside", 0.f, [this](float) {
    const std::vector<engine::SetAsideFile> found = engine::takeSetAside();
    if (!found.empty()) tellOfRescue(Settings::Rescue{}, found, options_.dataFolder);
  });
}

Application::~Application() {
  closeDown();
}

std::optional<Refusal> Application::closeDown() {
  if (std::exchange(closedDown_, true)) return std::nullopt;
  engine::Scheduler::instance().unscheduleAll(this);
  engine::Director::instance().shutDown();
  HttpClient::instance().reset();
  Helper::TimeHelper::Destroy();
  SignIn::Destroy();
  HttpHelper::Destroy();
  SdkHelper::Destroy();
  HttpHelper::SetBaseUrl("");

  // Waits for the saves still being written: the last one is whole on disk before the game ends.
  // Mends the last save tried once: one that failed is tried again as any other, a moment
  // later, and where it still fails the player hears of it now and at the next start.
  Settings& settings = Settings::instance();
  std::string why;
  std::optional<Settings::FlushFailure::Cause> cause;
  settings.setFlushFailedHandler([&](const Settings::FlushFailure& failure) {
    why = failure.line;
    cause = failure.cause;
  });
  bool saved = settings.flush();
  for (int tried = 1; !saved && tried < kLastSaveTries; ++tried) {
    std::this_thread::sleep_for(kBetweenLastSaves);
    saved = settings.flush();
  }
  settings.setFlushFailedHandler(nullptr);
  std::optional<Refusal> told;
  if (!saved) {
    const auto lost = static_cast<int>(settings.unsavedCount());
    engine::Log::error(
        "the last save could not be written as the game closed ({}): the changes "
        "to {} entries are lost",
        why, lost);
    // Mends a promise that the next start will tell of the loss where not even its note was
    // written, and that start has nothing to tell from.
    const bool noted = settings.noteUnsaved();
    if (!noted) engine::Log::error("nor could the loss be noted for the next start");
    const std::runtime_error failure(why);
    const std::string key = noted ? "game.last-save-lost" : "game.last-save-lost-unnoted";
    // Mends the log's English line told as the reason in a Chinese notice: a cause the game has
    // words for is told in them, in each language.
    using enum engine::SettingsFile::Failure::Cause;
    // Every cause has the game's own words: the log's line is no reason in a notice.
    const char* because = !cause                    ? "store.why.other"
                          : *cause == kDiskFull     ? "store.why.disk-full"
                          : *cause == kFileTooLarge ? "store.why.size-limit"
                          : *cause == kReadOnly     ? "store.why.read-only"
                          : *cause == kBusy         ? "store.why.busy"
                          : *cause == kDiskFault    ? "store.why.disk-fault"
                          : *cause == kDamaged      ? "store.why.damaged"
                                                    : "store.why.other";
    const auto& captions = engine::Captions::instance().all();
    const auto words = because ? captions.find(because) : captions.end();
    const engine::Captions::Texts reason =
        words != captions.end() ? words->second : engine::Captions::Texts{why, why, why};
    // Mends a notice in the language stored on disk where the player chose another that this
    // save, or an earlier one, could not write: it speaks the language the game shows.
    const int shown = settings.getInt(GlobalKey::kLanguage, -1);
    told = refusalIn(shown, options_, failure, lost == 1 ? key + ".one" : key, reason, lost);
    told->title = "store.not-saved.title";
  }
  settings.reset();
  KeptTowns::SetFolder({});
  UserData::s_archiveIndex = 0;
  return told;
}

void Application::takeReplies(std::chrono::milliseconds embeddedAnswers) {
  // The embedded server answers a request within a millisecond or two. Waited for in the frame
  // that sent it, its answer is in that frame's picture: the slot list's wait for the cloud's
  // copies, put up and taken down a frame later, dimmed the list's first picture.
  if (server_) HttpClient::instance().waitForNewReplies(embeddedAnswers);
  HttpClient::instance().poll();
}

void Application::requestExit() {
  if (std::exchange(exiting_, true)) return;
  const float leastWait =
      engine::Events::instance().hasListener(ServiceEvent::kExitWanted) ? kSecondsToSave : 0.f;
  Native::Exit(0);

  engine::Scheduler::instance().schedule(
      this, "exit", 0.f, [=, this, waited = 0.f](float dt) mutable {
        // Tested before this frame's time is added, so that one long frame cannot skip the save.
        // A request that waits for its save to reach the disk is one still to be answered.
        const bool idle =
            HttpClient::instance().idle() && !Settings::instance().hasWaitingFlushes();
        finished_ = waited >= (idle ? leastWait : kSecondsForReplies);
        waited += dt;
      });
}

}  // namespace platform
