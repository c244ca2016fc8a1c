// What the dialogs' line edits share: the input methods they offer and the
// longest text they take.
#pragma once

// Input methods of a name or a search text, and of a number; the first of a
// list is current once installed, and every showing starts with it again.
constexpr const char* TEXT_INPUT_METHODS = "2aB,ABC,abc,123";
constexpr const char* TEXT_INPUT_METHOD = "2aB";
constexpr const char* NUMBER_INPUT_METHODS = "123,2aB,ABC,abc";
constexpr const char* NUMBER_INPUT_METHOD = "123";

// A contact's or group's name and a search text: at most this many
// characters.
constexpr int MAX_TEXT_LENGTH = 99;
