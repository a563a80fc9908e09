// The grass words card on the Settings screen, after the locations card.
import { isParentMode } from '../../core/authority/parent-mode';
import type { ShellCard } from '../../core/shell/card-registry';
import { appState } from '../../core/store/records';
import { grassWordsCard, wireGrassWordsCard } from './grass-words-card';

export const grassWordsSettingsCard: ShellCard = {
  key: 'grassWords',
  order: 3.5,
  html: (state) => grassWordsCard(state, isParentMode(state)),
  wire: (root, redraw) => wireGrassWordsCard(root, () => appState, () => redraw('farm')),
};
