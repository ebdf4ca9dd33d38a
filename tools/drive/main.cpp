#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Classes/Config/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/base/StandardStreams.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Openings.h"

using drive::Driver;

namespace {

// A script may come down a pipe, which the game's own reader of files refuses.
std::string readScript(const std::string& path) {
  std::ifstream file(path == "-" ? "/dev/stdin" : path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeGallery(Driver& driver, const std::filesystem::path& folder, const std::string& only) {
  std::filesystem::create_directories(folder);
  int written = 0;
  for (const std::string& layout : engine::layoutFiles()) {
    if (!layout.starts_with(only)) continue;
    driver.showAlone(layout);
    driver.screenshot((folder / layout).replace_extension(".png"));
    ++written;
  }
  // A mistyped prefix wrote nothing and said it went well.
  if (written == 0) throw std::runtime_error("no layout's name begins with " + only);
}

void writeOpenings(Driver& driver, const std::string& path, const std::string& only, int pressMs) {
  const drive::Openings openings = drive::timeOpenings(driver, only, pressMs);
  if (openings.layouts.empty()) throw std::runtime_error("no layout's name begins with " + only);
  std::string lines = fmt::format(
      "# drawn with {}. Wall ms, processor ms of all threads, layout; the wall ms of loading, the "
      "frame's step and drawing; slowest first\n",
      openings.renderer);
  for (const auto& opening : openings.layouts) {
    lines +=
        fmt::format("{:.1f} {:.1f} {} {:.1f} {:.1f} {:.1f}\n", opening.wallMs, opening.processorMs,
                    opening.layout, opening.loadMs, opening.stepMs, opening.paintMs);
  }
  if (path == "-") {
    std::cout << lines;
  } else if (std::ofstream file(path); !(file << lines)) {
    throw std::runtime_error("cannot write " + path);
  }
}

// One start of the game as a process of its own would make it: the driver built on the folder, the
// script run, the faults in the assets counted. Returns the exit code.
int startOnce(Driver::Options options, const std::string& commands) {
  try {
    Driver driver(std::move(options));
    driver.run(commands);
    if (const auto faults = driver.takeAssetFaults(); !faults.empty()) {
      throw std::runtime_error(fmt::format("{} faults in the assets; see above", faults.size()));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

// Many starts from one process, for sweeps of thousands of cases: each line of standard input is
// "FOLDER<tab>SCRIPT<tab>OUTPUT", and each start is a child forked before the game was ever built
// in this process, so that it begins as a fresh process does, without what an earlier start left
// in memory. Its output goes to OUTPUT, and its exit code is written as a line to standard output.
int startMany(const Driver::Options& options) {
  std::cout.setf(std::ios::unitbuf);
  // Read straight from the descriptor: a child that ended with the input in a stream's buffer would
  // move the offset it shares with this process back to where the child's stream stood.
  std::string pending;
  const auto nextLine = [&pending](std::string& line) {
    for (;;) {
      if (const auto end = pending.find('\n'); end != std::string::npos) {
        line = pending.substr(0, end);
        pending.erase(0, end + 1);
        return true;
      }
      char chunk[4096];
      const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        line = std::exchange(pending, {});
        return !line.empty();
      }
      pending.append(chunk, static_cast<std::size_t>(got));
    }
  };
  for (std::string line; nextLine(line);) {
    const auto tab = line.find('\t');
    const auto second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (second == std::string::npos) {
      std::cerr << "a batch line is FOLDER<tab>SCRIPT<tab>OUTPUT: " << line << '\n';
      return EXIT_FAILURE;
    }
    Driver::Options start = options;
    start.dataFolder = line.substr(0, tab);
    const std::string script = line.substr(tab + 1, second - tab - 1);
    const std::string output = line.substr(second + 1);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
      const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (file < 0 || nothing < 0) _exit(EXIT_FAILURE);
      dup2(nothing, STDIN_FILENO);
      dup2(file, STDOUT_FILENO);
      dup2(file, STDERR_FILENO);
      const int code = [&] {
        try {
          return startOnce(start, readScript(script));
        } catch (const std::exception& error) {
          std::cerr << error.what() << '\n';
          return EXIT_FAILURE;
        }
      }();
      std::cout.flush();
      std::exit(code);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A start killed by a signal is told as the shell tells it.
    std::cout << (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) << '\n';
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  engine::keepStandardStreams();
  // The heap as the game has it, so that what the driver measures is what a player pays.
  engine::Texture::shareHeap();
  const std::map<std::string, int> languages{
      {"en", Language::English}, {"zh-Hans", Language::Hans}, {"zh-Hant", Language::Hant}};
  const std::map<std::string, Driver::Town> towns{
      {"none", Driver::Town::None}, {"mid", Driver::Town::Mid}, {"late", Driver::Town::Late}};
  Driver::Options options;
  std::string script, gallery, openings, only, language, town;
  std::vector<int> size{1280, 720};
  int pressMs = 0;
  bool verbose = false;
  bool batch = false;
  bool noReadAhead = false;

  CLI::App app("Plays Brackenholt from a script, without a window. See docs/testing.md.");
  app.add_option("script", script, "The commands, one a line; - reads standard input");
  app.add_option("--data-dir", options.dataFolder,
                 "Keep the saves here, not in a temporary folder");
  app.add_option("--lang", language)->check(CLI::IsMember(languages));
  app.add_option("--size", size, "WxH")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(320, 8192));
  app.add_option("--seed", options.seed);
  app.add_option("--time", options.time, "The clock at the start, in seconds since 1970");
  app.add_option("--town", town, "Start inside a prepared town, or none as a new player")
      ->check(CLI::IsMember(towns));
  app.add_flag("--no-server", options.noServer, "Let every request fail");
  app.add_option("--server", options.serverUrl, "A server to use in place of the game's own");
  app.add_flag("--real-name-form", options.realNameForm, "Ask for the real-name check");
  app.add_option("--gallery", gallery, "Write a picture of each layout into this folder");
  app.add_option(
      "--openings", openings,
      "Time each layout's first opening, drawn to the pixels, into this file; - for the output");
  app.add_option(
         "--press", pressMs,
         "With --openings, how long the finger is down on a button that opens a layout, in ms")
      ->check(CLI::Range(0, 2000));
  app.add_option("--only", only,
                 "Limit the gallery or the openings to layouts whose names start so; the openings "
                 "take several beginnings between commas");
  app.add_flag("--verbose", verbose, "Write the debug log");
  app.add_flag("--batch", batch,
               "Start the game once for each line of the input, FOLDER<tab>SCRIPT<tab>OUTPUT, each "
               "start a process of its own; write each exit code as a line");
  app.add_flag("--no-read-ahead", noReadAhead,
               "Decode no picture ahead of the frame that draws it: a start that takes no "
               "screenshot saves the same, on less processor time");
  CLI11_PARSE(app, argc, argv);

  if (noReadAhead) engine::Texture::decodeNothingAhead();

  engine::Log::setVerbose(verbose);
  options.size = {size[0], size[1]};
  if (!language.empty()) options.language = languages.at(language);
  if (town.empty() && !(gallery.empty() && openings.empty())) town = "mid";
  if (!town.empty()) options.town = towns.at(town);

  if (batch) return startMany(options);
  try {
    if (script.empty() && gallery.empty() && openings.empty()) {
      throw std::runtime_error("give a script, --gallery or --openings");
    }
    const std::string commands = script.empty() ? "" : readScript(script);
    Driver driver(options);
    driver.run(commands);
    if (!gallery.empty()) writeGallery(driver, gallery, only);
    if (!openings.empty()) writeOpenings(driver, openings, only, pressMs);
    if (const auto faults = driver.takeAssetFaults(); !faults.empty()) {
      throw std::runtime_error(fmt::format("{} faults in the assets; see above", faults.size()));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
