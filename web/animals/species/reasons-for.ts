import {
  CULL_REASONS, LOSS_REASONS, MISSING_REASONS, PROCESSING_REASON, SALE_REASONS, SPECIES_LOSS_REASONS,
} from './reasons';
import type { CodeLabel } from './poultry-kinds';
import type { SpeciesId } from './types';
import { reasonWords } from './words';

export const OTHER_REASON: CodeLabel = Object.freeze({ code: 'other', label: 'Other (Add a note)' });

function reasonCodes(status: string, species: string): readonly string[] {
  switch (status) {
    case 'died': {
      const own = Object.hasOwn(SPECIES_LOSS_REASONS, species) ? SPECIES_LOSS_REASONS[species as SpeciesId] : undefined;
      return [...(own ?? []), ...LOSS_REASONS];
    }
    case 'culled': return CULL_REASONS;
    case 'butchered': return [PROCESSING_REASON, ...CULL_REASONS];
    case 'sold': return SALE_REASONS;
    case 'missing': return MISSING_REASONS;
    default: return [];
  }
}

/** The reason choices offered for a status change, always ending with "other". */
export function reasonsFor(status: string, species: string): CodeLabel[] {
  return [...reasonCodes(status, species).map((code) => ({ code, label: reasonWords(code) })), OTHER_REASON];
}
