#include "platform/DesktopServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "Classes/Config/TableTexts.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/RegularFile.h"
#include "engine/storage/Settings.h"
#include "server/Secrets.h"

namespace platform {
namespace {

using engine::Settings;

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr std::size_t kDeviceIdLength = 32;

bool isDeviceId(std::string_view text) {
  return text.size() == kDeviceIdLength &&
         text.find_first_not_of(server::kHexDigits) == std::string_view::npos;
}

// Read only as a regular file of the folder: mends a start that never ended on a FIFO or a device
// in its place, and an id read through a link from another folder.
std::string readDeviceId(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = engine::readRegular(file, 256);
  const std::string text =
      bytes ? bytes->substr(0, bytes->find_first_of(" \t\r\n")) : std::string();
  return isDeviceId(text) ? text : std::string();
}

// Written once, and never over a file that holds the id: it is what the player's cloud copies are
// found by once the store is lost.
void keepDeviceId(const std::filesystem::path& file, const std::string& id) {
  const std::string draft = file.string() + ".new";
  // Never written through a link left in the draft's place.
  engine::setAsideNotAFile(draft);
  unlink(draft.c_str());
  const int descriptor = engine::openRegular(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (descriptor < 0) return;
  const std::string line = id + "\n";
  const bool written =
      write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
      fsync(descriptor) == 0;
  close(descriptor);
  // A file that holds another id than the two other places agree on was damaged, and one that
  // holds none is of no use to anyone: either is replaced.
  if (written && link(draft.c_str(), file.c_str()) != 0 && readDeviceId(file) != id) {
    rename(draft.c_str(), file.c_str());
  }
  unlink(draft.c_str());
}

void vouchForPlayer() {
  const bool registered = HttpHelper::Instance().userID != HttpHelper::kNoUser;
  if (registered && Settings::instance().getString(GlobalKey::kRealNameRecord).empty()) {
    Native::RealNameCheck("Player", "000000000000000001");
  }
}

}  // namespace

std::optional<int> spokenLanguage(std::string_view locale) {
  // Chinese, and the Chinese languages with locales of their own: Mandarin, Cantonese, Min Nan,
  // Hakka, Literary Chinese and their neighbours.
  constexpr std::array<std::string_view, 15> kChinese = {"zh",  "cmn", "yue", "nan", "hak",
                                                         "lzh", "wuu", "gan", "hsn", "cdo",
                                                         "cjy", "cpx", "czh", "czo", "mnp"};
  std::string name;
  std::ranges::transform(locale, std::back_inserter(name),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // language[_territory][.codeset][@modifier], or a tag: language[-Script][-REGION].
  const std::size_t modifierAt = name.find('@');
  std::string_view script =
      modifierAt == std::string::npos ? "" : std::string_view(name).substr(modifierAt + 1);
  std::string_view region;
  std::string_view rest = std::string_view(name).substr(0, name.find_first_of(".@"));
  const std::string_view language = rest.substr(0, rest.find_first_of("_-"));
  rest.remove_prefix(language.size());
  while (!rest.empty()) {
    rest.remove_prefix(1);
    const std::string_view part = rest.substr(0, rest.find_first_of("_-"));
    rest.remove_prefix(part.size());
    (part.size() == 4 ? script : region) = part;
  }
  if (language == "en") return Language::English;
  if (std::ranges::find(kChinese, language) == kChinese.end()) return std::nullopt;
  // The script decides where it is named, and otherwise the place: Taiwan, Hong Kong and Macau
  // write the traditional characters.
  if (script == "hant") return Language::Hant;
  if (script == "hans") return Language::Hans;
  return region == "tw" || region == "hk" || region == "mo" ? Language::Hant : Language::Hans;
}

int languageOfLocale(std::string_view locale) {
  return spokenLanguage(locale).value_or(Language::English);
}

int languageOfVariables(const LocaleVariables& variables) {
  // The locale of messages is the first of these that is set, as the C library reads them.
  std::string_view locale = "C";
  for (const std::string_view each : {variables.all, variables.messages, variables.lang}) {
    if (!each.empty()) {
      locale = each;
      break;
    }
  }
  // LANGUAGE lists the player's languages in their order. Like the C library's own messages, it
  // is not heeded under the C locale, which is how a player asks a program for English.
  const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  if (base != "C" && base != "POSIX") {
    std::string_view list = variables.language;
    while (!list.empty()) {
      const std::string_view entry = list.substr(0, list.find(':'));
      list.remove_prefix(std::min(list.size(), entry.size() + 1));
      if (const std::optional<int> spoken = spokenLanguage(entry)) return *spoken;
    }
  }
  return languageOfLocale(locale);
}

DesktopServices::DesktopServices(Options options) : options_(std::move(options)) {
  Install(this);
  // At the start, so that the player hears of it with the rest of the saves.
  if (!options_.deviceIdFile.empty()) {
    engine::setAsideNotAFile(options_.deviceIdFile);
    folder_ = open(options_.deviceIdFile.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (options_.vouchForPlayer) {
    registered_ = engine::Events::instance().listen(
        ServiceEvent::kRegistered,
        [this](const engine::EventData&) { answerLater(vouchForPlayer); });
  }
}

DesktopServices::~DesktopServices() {
  if (folder_ >= 0) close(folder_);
  engine::Events::instance().remove(registered_);
  engine::Scheduler::instance().unscheduleAll(this);
  Install(nullptr);
}

std::string agreedDeviceId(std::string_view value, std::string_view copy, std::string_view file) {
  const std::string_view places[] = {value, file, copy};
  for (std::size_t i = 0; i < std::size(places); ++i) {
    for (std::size_t j = i + 1; j < std::size(places); ++j) {
      if (isDeviceId(places[i]) && places[i] == places[j]) return std::string(places[i]);
    }
  }
  for (std::string_view place : places) {
    if (isDeviceId(place)) return std::string(place);
  }
  return {};
}

// Mends another folder's device id written over with this one: the data folder renamed while the
// game ran, and a link or another folder put in its place, took the file by its old name.
std::filesystem::path DesktopServices::deviceIdFile() const {
  if (options_.deviceIdFile.empty() || folder_ < 0) return options_.deviceIdFile;
  struct stat held {};
  struct stat named {};
  if (fstat(folder_, &held) != 0) return {};
  if (stat(options_.deviceIdFile.parent_path().c_str(), &named) == 0 &&
      named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
    return options_.deviceIdFile;
  }
  std::error_code unknown;
  const std::filesystem::path now =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder_), unknown);
  // A folder deleted whole has nowhere to keep the file.
  if (unknown || !std::filesystem::is_directory(now, unknown) || unknown) return {};
  return now / options_.deviceIdFile.filename();
}

std::string DesktopServices::getUniquePsuedoID() {
  Settings& settings = Settings::instance();
  const std::filesystem::path file = deviceIdFile();
  const bool hasFile = !file.empty();
  if (hasFile) engine::setAsideNotAFile(file);
  const std::string kept = hasFile ? readDeviceId(file) : std::string();
  const std::string value = settings.getString(kDeviceIdKey);
  const std::string copy = settings.lastGood(kDeviceIdKey).value_or("");
  std::string id = agreedDeviceId(value, copy, kept);
  // A store that was set aside as damaged must not make the player a stranger to the server.
  if (id.empty()) id = server::randomText(kDeviceIdLength, server::kHexDigits);
  if (value != id || (!copy.empty() && copy != id)) {
    // Set afresh, so that the flush writes the copy too where only the copy was damaged.
    settings.remove(kDeviceIdKey);
    settings.setString(kDeviceIdKey, id);
    settings.flush();
  }
  // The file is mended only where the store's two places agree against it.
  if (hasFile && (kept.empty() || (kept != id && value == copy))) {
    keepDeviceId(file, id);
  }
  return id;
}

int systemLanguage(const std::optional<int>& given) {
  if (given) return *given;
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value ? value : "");
  };
  return languageOfVariables({.language = variable("LANGUAGE"),
                              .all = variable("LC_ALL"),
                              .messages = variable("LC_MESSAGES"),
                              .lang = variable("LANG")});
}

int DesktopServices::GetSysLanguage() {
  return systemLanguage(options_.systemLanguage);
}

void DesktopServices::DoLogin() {
  answerLater([] { Native::DoLoginCb(1); });
}

void DesktopServices::AndroidPay(int packId, const std::string& /*payload*/, int /*mode*/) {
  answerLater([packId] { Native::PayResult(packId, "success"); });
}

void DesktopServices::CheckPayLimit(int /*amount*/) {
  answerLater([] { Native::PayLimitResult(1); });
}

void DesktopServices::jniShowAd() {
  answerLater([] { Native::nativeShowAdComplete(1); });
}

void DesktopServices::Share(int platformType, const Dictionary& /*content*/, ShareCallback done) {
  answerLater([request = ++shares_, platformType, done = std::move(done)] {
    done(request, ShareState::Success, platformType, {});
  });
}

void DesktopServices::answerLater(std::function<void()> answer) {
  engine::Scheduler::instance().scheduleOnce(this, "answer" + std::to_string(++answers_), 0.f,
                                             [answer = std::move(answer)](float) { answer(); });
}

}  // namespace platform
