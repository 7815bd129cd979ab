#pragma once
// Ensemble numbers for the traces of a profile: every N traces, at distance markers, at comment
// markers or at construction-change markers, and the numbering of three-component recordings.
#include <cstdint>
#include <string>

namespace headers {

enum class EnsembleMode : int32_t {
  Equidistant = 0,                // a new ensemble every N traces, from trace 1
  DistanceMarkers = 1,            // at markers 1..100
  CommentMarkers = 2,             // at markers above 100
  ConstructionChangeMarkers = 3,  // at comment markers whose text is the construction-change text
  ThreeComponents = 4,            // components 1, 2, 3 in FieldRecordNumber, an ensemble per three
};

// Rewrites the EnsembleNumber of every trace of `dataFile` (its header is read first). In the
// marker modes the traces before the first marker get ensemble 0 and a marker on the last trace
// opens no ensemble; the comment texts are those of the project's comment file, compared with
// GlobalSettings.ConstructionChangeMarker exactly. ThreeComponents also sets FieldRecordNumber
// to 1, 2, 3 in turn. "nr. traces must be at least 1" refuses Equidistant with N below 1. The
// file is rewritten safely: on a failure (message shown, `failed` set) it is unchanged.
void NumberEnsembles(const std::string& dataFile, EnsembleMode mode, int32_t tracesPerEnsemble, bool& failed);

}  // namespace headers
