#pragma once

namespace engine {

// Opens /dev/null in the place of standard input, output or error where the program was started
// with one of them closed. Else the first files the program opens take those numbers, and what it
// logs or prints is written into them: the debug log went into the saves' folder.
void keepStandardStreams();

}  // namespace engine
