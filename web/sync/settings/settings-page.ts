// The Settings page: every card registered for Settings, grouped, locked off parent mode, with one Save.
import { isParentMode } from '../../core/authority/parent-mode';
import { pageShell } from '../../core/shell/page-shell';
import { cardsAt, drawCard, type ShellCard } from '../../core/shell/card-registry';
import { appState } from '../../core/store/records';
import { troubleLog } from '../../core/kit/trouble-log';
import { errorText } from '../../core/error-text';
import { groupSettings } from './group-settings';
import { lockFarmWideCards } from './locking';
import { wireSaving } from './save-wiring';
import { wireLogo } from './logo';

export const SETTINGS_COLUMN = 'setCol';

const SAVE_BAR =
  `<div id="saveBar" class="savebar" hidden><span>You changed a setting</span> ` +
  `<button class="btn ghost" type="button" id="saveBarUndo">Undo</button> ` +
  `<button class="btn" type="button" data-save-settings>Save settings</button></div>`;

/** The cards this device is shown: parent-only cards only in parent mode. */
export function settingsCards(parentMode: boolean): ShellCard[] {
  return cardsAt('settings').filter((card) => !card.parentOnly || parentMode);
}

/** Draws the page, optionally opening a group, and wires it. */
export function settingsPage(group?: string): void {
  const state = appState;
  const parentMode = isParentMode(state);
  const cards = settingsCards(parentMode);
  pageShell(
    `<section class="settings"><h1>Settings</h1><div id="${SETTINGS_COLUMN}">${cards.map((card) => drawCard(card, state)).join('')}</div>${SAVE_BAR}</section>`,
    'settings',
  );
  const column = document.getElementById(SETTINGS_COLUMN);
  if (!column) return;
  if (!parentMode) lockFarmWideCards([...column.children]);
  groupSettings(column, group);
  const root = column.parentElement ?? column;
  wireSaving(root, () => settingsPage());
  wireLogo(root, () => settingsPage('farm'));
  const redraw = (at?: string): void => settingsPage(at);
  for (const card of cards) {
    try {
      card.wire?.(root, redraw);
    } catch (err) {
      troubleLog(`card ${card.key} couldn't be wired: ${errorText(err)}`);
    }
  }
}
