/*
 * Keeps loaded comparison models in a shared cache keyed by file name, where the stamp taken at
 * loading decides whether an entry may be used again.
 */
#include "modelling/AdditionalModels.h"

#include <algorithm>
#include <optional>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "platform/FileSystem.h"

namespace modelling {

const TModelRecord* CachedAdditionalModel(const std::string& fileName) {
  std::vector<AdditionalModelEntry>& entries = AdditionalModelCache.Entries;
  auto entry = std::find_if(entries.begin(), entries.end(),
                            [&](const AdditionalModelEntry& e) { return e.FileName == fileName; });
  const std::optional<platform::FileStamp> stamp = platform::FileStampOf(fileName);
  // The returned pointer belongs to the cache and ends with its entry: when the file's stamp
  // changes, or when ForgetUnchosenAdditionalModels drops it.
  if (entry != entries.end() && stamp && entry->Stamp == *stamp) return entry->Model.get();
  if (entry != entries.end()) entries.erase(entry);
  auto model = std::make_unique<TModelRecord>();
  if (!stamp) return nullptr;
  ++AdditionalModelCache.ReadCount;
  if (!LoadModelFile(fileName, false, *model, false)) return nullptr;
  // The stamp was taken before the read, so a file changed during loading differs from its entry
  // and is read again at the next call.
  entries.push_back({fileName, *stamp, std::move(model)});
  return entries.back().Model.get();
}

void ForgetUnchosenAdditionalModels() {
  const std::vector<std::string>& chosen = ModelView.AdditionalModelFiles;
  std::erase_if(AdditionalModelCache.Entries, [&](const AdditionalModelEntry& e) {
    return std::find(chosen.begin(), chosen.end(), e.FileName) == chosen.end();
  });
}

}  // namespace modelling
