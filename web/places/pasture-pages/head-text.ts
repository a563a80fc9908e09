// A stay's head by species in words: "🐑 4 sheep · 🐐 1 goat".
import { speciesCount } from '../../animals';
import { speciesIcon } from '../../shared/icons';

export function headText(heads: Readonly<Record<string, number>>): string {
  return Object.entries(heads)
    .filter(([, n]) => n > 0)
    .map(([species, n]) => `${speciesIcon(species)} ${speciesCount(species, n)}`)
    .join(' · ');
}
