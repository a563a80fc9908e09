// A stay's head by species in words: "🐑 4 sheep · 🐐 2 goats".
import { speciesLabel } from '../../animals';
import { speciesIcon } from '../../shared/icons';

export function headText(heads: Readonly<Record<string, number>>): string {
  return Object.entries(heads)
    .filter(([, n]) => n > 0)
    .map(([species, n]) => `${speciesIcon(species)} ${n} ${speciesLabel(species).toLowerCase()}`)
    .join(' · ');
}
