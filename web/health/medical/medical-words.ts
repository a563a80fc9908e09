// Which done care reminders count as medical: the milestone's category, and its title read for
// routine care (hooves, teeth, shearing) against medical words, which win.
import { SPECIES_PACKS } from '../../animals';

export const MEDICAL_CATEGORIES: readonly string[] = Object.freeze(['health', 'parasite', 'varroa', 'procedure']);
export const ROUTINE_CARE_WORDS = /hoof|toenail|\bnails?\b|farrier|teeth|tooth|groom|shear|clip/i;
export const MEDICAL_CARE_WORDS = /castrat|dock|disbud|vaccin|spay|neuter|inject|shot|deworm|band/i;

/** Routine care: a title that names routine care and no medical word. */
export function isRoutineCare(title: string): boolean {
  return ROUTINE_CARE_WORDS.test(title) && !MEDICAL_CARE_WORDS.test(title);
}

export interface MilestoneFacts {
  title: string;
  category: string;
}

let index: ReadonlyMap<string, MilestoneFacts> | null = null;

/** Every milestone id of every species pack, with its title and category; built on first use. */
export function milestoneIndex(): ReadonlyMap<string, MilestoneFacts> {
  if (!index) {
    const built = new Map<string, MilestoneFacts>();
    for (const pack of Object.values(SPECIES_PACKS)) {
      for (const m of pack.milestones) if (!built.has(m.id)) built.set(m.id, { title: m.title, category: m.category });
    }
    index = built;
  }
  return index;
}
