// Crystals of the user's own, one small file each in a folder the window names (the user's data
// folder): the same key lines a parameter file carries after its twelve values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/material_choice.h"

namespace quibrel {

// The text of `crystal` (a name and every constant set, see completeOwnCrystal): its
// "crystal=NAME" line and one line per constant, LF line ends.
std::string ownCrystalText(const MaterialChoice& crystal);

// `crystal` with every constant it does not set taken from what it computes with, so that its
// file opens the same wherever the built-in table differs.
MaterialChoice completeOwnCrystal(const MaterialChoice& crystal);

// The file of crystal `name` in `folder`: bytes other than ASCII letters, digits, '-' and '_'
// written as %XX, then ".crystal".
std::filesystem::path ownCrystalPath(const std::filesystem::path& folder, const std::string& name);

// Writes `crystal` (completed) to its file in `folder`, making the folder when missing; throws
// FileError as writeParameterFile does, std::filesystem::filesystem_error when the folder
// cannot be made, std::invalid_argument for a name isCrystalName refuses.
void saveOwnCrystal(const std::filesystem::path& folder, const MaterialChoice& crystal);

// Every crystal file of `folder` that reads (a missing folder has none), sorted by name; a file
// that does not read, or names no crystal, is left out without a word.
std::vector<MaterialChoice> readOwnCrystals(const std::filesystem::path& folder);

} // namespace quibrel
