/*
 * Reads a private or shared text through FileManager::instance, which must be set by then, and
 * parses it into the record T. When IsGiven refuses the file name, the answer is none and no file
 * is touched.
 */
#pragma once

#include "framework/storage/file_manager.h"
#include "framework/utils/stored_data.h"

/// Records in text files. A missing or empty file gives none without a log.
namespace mivo::Utils {

template <Record T>
std::optional<T> TryLoadSerializableClassFromTextFile(std::string_view fileName) {
  if (!detail::IsGiven(fileName, "fileName", "TryLoadSerializableClassFromTextFile", T::kRecordName)) return {};
  // Missing and empty become the same case here, so the parser does not see an empty text.
  const std::string text = FileManager::instance->TryLoadTextFile(fileName).value_or("");
  return text.empty() ? std::nullopt : TryLoadSerializableClassFromString<T>(text);
}

template <Record T>
std::optional<T> TryLoadSerializableClassFromSharedTextFile(std::string_view fileName) {
  if (!detail::IsGiven(fileName, "fileName", "TryLoadSerializableClassFromSharedTextFile", T::kRecordName)) return {};
  const std::string text = FileManager::instance->TryLoadSharedTextFile(fileName).value_or("");
  return text.empty() ? std::nullopt : TryLoadSerializableClassFromString<T>(text);
}

}  // namespace mivo::Utils
