#pragma once
// The language manager of the whole run, built by the first scene that finds none (the loading
// scene at start; the game scene when a test boots it directly) from the shipped language table.
#include <string_view>

namespace content {

// Where the language table lives below the assets folder.
inline constexpr std::string_view kLanguageTableFile = "i18n/languages.tsv";

// Reads and checks the shipped table (core::ContentError naming the file and line when it is
// malformed) and creates the manager; nothing when one already runs.
void BuildLocalization();

}  // namespace content
