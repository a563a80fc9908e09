import { SPECIES_PACKS } from './species-packs';
import type { SpeciesPack } from './types';

/** Self-check of the packs: windows that miss their day, undeclared anchors, breed days out of range. */
export function checkSpeciesPacks(packs: Readonly<Record<string, SpeciesPack>> = SPECIES_PACKS): string[] {
  const problems: string[] = [];
  for (const pack of Object.values(packs)) {
    const sp = pack.species;
    const milestoneIds = new Set(pack.milestones.map((m) => m.id));
    for (const m of pack.milestones) {
      if (m.window && (m.offset < m.window[0] || m.offset > m.window[1])) {
        problems.push(`${sp}/${m.id}: day ${m.offset} is outside its window ${m.window[0]}-${m.window[1]}`);
      }
      if (!Object.hasOwn(pack.anchors, m.anchor) && !milestoneIds.has(m.anchor)) {
        problems.push(`${sp}/${m.id}: anchor "${m.anchor}" is not declared`);
      }
    }
    const gestation = pack.reproduction.gestation_days;
    for (const [slug, days] of Object.entries(gestation.breed_overrides)) {
      const ranges = gestation.breed_ranges;
      const [low, high] = ranges && Object.hasOwn(ranges, slug) ? ranges[slug]! : [gestation.min, gestation.max];
      if (days < low || days > high) problems.push(`${sp}: breed ${slug} (${days} d) is outside ${low}-${high}`);
    }
  }
  return problems;
}
