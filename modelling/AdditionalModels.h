#pragma once
// The additional models the model picture draws for comparison, read from their files once and
// kept while a file stays as it was (its stamp: size, times and identity).
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// The model of `fileName` from AdditionalModelCache, read (without companions and without undo
// copy) when it is not cached or its file changed; nullptr when the file cannot be read (the
// model loader's message is shown). Entries of files no longer chosen stay until
// ForgetUnchosenAdditionalModels.
const TModelRecord* CachedAdditionalModel(const std::string& fileName);

// Drops the cached models whose files are not among ModelView.AdditionalModelFiles.
void ForgetUnchosenAdditionalModels();

}  // namespace modelling
