// The medicine card's place on Settings: parent devices only, after the trims card.
import type { ShellCard } from '../../core/shell/card-registry';
import { medicineCard, wireMedicineCard } from './medicine-card';

export const medicineSettingsCard: ShellCard = {
  key: 'medicine',
  order: 8,
  parentOnly: true,
  html: (state) => medicineCard(state),
  wire: (root) => wireMedicineCard(root),
};
