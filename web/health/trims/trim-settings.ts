// The Settings card where the farm sets how often each kind of animal gets trimmed.
import { speciesPack } from '../../animals';
import { $, $$, esc, toast } from '../../core/kit';
import { holdTyping } from '../../core/kit/held-typing';
import { farmSet } from '../../core/records/farm-settings';
import type { ShellCard } from '../../core/shell/card-registry';
import type { AppState } from '../../core/state/app-state';
import { appendEvents, appState } from '../../core/store/records';
import { farmTrimDays } from './trim-days';
import { getsTrims, trimMilestone, TRIM_DAYS_MAX, TRIM_DAYS_MIN } from './trim-rules';

/** The species of the farm's animals that get trims, sorted. */
function trimSpecies(state: AppState): string[] {
  const found = new Set<string>();
  for (const u of state.units.values()) if (getsTrims(u)) found.add(u.species);
  return [...found].sort();
}

export function trimSettingsCard(state: AppState): string {
  const species = trimSpecies(state);
  if (!species.length) return '';
  const farm = state.farm.trimDays ?? {};
  const lines = species.map((s) => {
    const m = trimMilestone(s)!;
    const value = Object.hasOwn(farm, s) ? String(farm[s]) : '';
    return `<label class="chk">${esc(speciesPack(s)?.label ?? s)} - ${esc(m.title)} every ` +
      `<input type="number" id="trimDays-${esc(s)}" data-species="${esc(s)}" min="${TRIM_DAYS_MIN}" max="${TRIM_DAYS_MAX}"` +
      ` step="1" style="width:6em" value="${esc(value)}" placeholder="${m.offset}"> days ` +
      `<span class="muted">(usual ${m.offset})</span></label>`;
  });
  return '<div class="card" id="trimCard"><h3>✂ Nail / hoof trims</h3>' +
    '<p class="muted">How often each kind gets trimmed. Blank = the usual. One animal can have its own (✂ Trim on its page).</p>' +
    lines.join('') + '<button type="button" class="btn" id="trimSave">Save</button></div>';
}

/** Save writes the whole map: a box in 7..730 sets its species, anything else removes it. */
export function wireTrimSettings(redraw: (group?: string) => void, root: ParentNode = document): void {
  const card = $<HTMLElement>('#trimCard', root);
  if (card) holdTyping(card);
  $('#trimSave', root)?.addEventListener('click', async () => {
    const days: Record<string, number> = { ...(appState.farm.trimDays ?? {}) };
    for (const input of $$<HTMLInputElement>('input[data-species]', root)) {
      const species = input.dataset.species ?? '';
      const n = farmTrimDays(input.value);
      if (n === null) delete days[species];
      else days[species] = n;
    }
    await appendEvents(farmSet({ trimDays: days }));
    toast('Saved - the reminders use the new days');
    redraw('animals');
  });
}

export const trimsSettingsCard: ShellCard = {
  key: 'trims',
  order: 7,
  parentOnly: true,
  html: (state) => trimSettingsCard(state),
  wire: (root, redraw) => wireTrimSettings(redraw, root),
};
