#pragma once
// The texts with which the data file reports to the user.

namespace core::data_file_messages {

inline constexpr const char* kCannotOpen = "Cannot open the data file!\rA new file will be created.";
inline constexpr const char* kCorrupted = "Data file corrupted or in the wrong format!\rFile not loaded.";
inline constexpr const char* kOtherKindBefore = "You are trying to open a data file created by ";
inline constexpr const char* kOtherKindAfter = ". A new file (with the same name) is created.";
inline constexpr const char* kWillConvert =
    "Data file will be converted to a new format !\rYou will be able to abort changes at the exit of the program.";
inline constexpr const char* kConvertCaption = "NEW FORMAT - SUPPORT FOR 2000";
inline constexpr const char* kSaveNewFormat =
    "YES -> save file in a new format\rNO -> abort changes\rNote! New format is not readable by older "
    "versions of the program.";
inline constexpr const char* kSaveNewFormatCaption = "SAVE DATA FILE IN A NEW FORMAT?";
inline constexpr const char* kSaveError = "Error Saving data to a file!";
inline constexpr const char* kKeptBefore = "The data file that could not be loaded was kept as ";

}  // namespace core::data_file_messages
