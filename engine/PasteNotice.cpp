/*
 * Tells whether a reading holds anything worth reporting; its cells and numbers flag are not
 * considered.
 */
#include "engine/PasteNotice.h"

namespace engine {

bool SaysReading(const PasteReading& reading) {
    return reading.formatDropped || reading.digitsRead || !reading.fractions.empty() ||
           !reading.powers.empty() || !reading.refused.empty() || reading.wordLines > 0 ||
           reading.commasSeparate || reading.fromTable;
}

}  // namespace engine
