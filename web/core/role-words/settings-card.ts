// The role words card on Settings: the farm names its parent devices and helper phones.
import { toast } from '../kit/toast';
import { farmSet } from '../records/farm-settings';
import type { ShellCard } from '../shell/card-registry';
import { appendEvents } from '../store/records';
import { roleWordsCard, wireRoleWordsCard } from './role-words-card';
import { roleWords } from './words';

export const roleWordsSettingsCard: ShellCard = {
  key: 'roleWords',
  order: 20,
  parentOnly: true,
  html: (state) => roleWordsCard(roleWords(state.farm)),
  wire: (root, redraw) =>
    wireRoleWordsCard(async ({ words }) => {
      await appendEvents(farmSet({ words }));
      toast('Saved - every phone and PC uses the new words after it syncs');
      redraw('people');
    }, root),
};
