// One animal record's page: its head, its buttons, its open breeding, its details and family, and
// the cards of the other subsystems in their places.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { defaultUnitName, unitIcon } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { MILK_SPECIES } from '../milk-species';
import { statusChips } from '../status-chips';
import { actionButtons, type ActionContext } from './action-bar';
import { breedingCallout } from './breeding-callout';
import { detailsCard } from './details';
import { familyCard, showsFamily } from './family';
import { animalHistory } from './history';
import { animalCard, slotHtml, type AnimalCardSlot } from './slots';
import { weightsCard } from './weights-card';

export const PAGE_ID = 'animalPg';

/** Cards folded shut until the user opens them (title beginnings). */
export const SHUT_BY_DEFAULT: readonly string[] = ['Pedigree', 'History', 'Growth'];

/** Where each card of another subsystem may show for the record (the card may still have nothing). */
export function slotShows(unit: Unit, slot: AnimalCardSlot, parentMode: boolean): boolean {
  const eggs = unit.kind === 'eggs';
  const colony = unit.kind === 'colony';
  switch (slot) {
    case 'incubation': return eggs;
    case 'batch': return unit.batch !== undefined;
    case 'horse': return unit.species === 'equine' && !unit.removedAt;
    case 'health': return !eggs;
    case 'hive': return colony;
    case 'eggs': return unit.species === 'poultry' && !eggs;
    case 'milk': return MILK_SPECIES.includes(unit.species);
    case 'growth': return !eggs && !colony;
    case 'pictures': case 'kidsPictures': return !eggs;
    case 'pedigree': return unit.kind === 'animal' && unit.species !== 'bee';
    case 'costRows': return parentMode;
    default: return true;
  }
}

const shown = (unit: Unit, slot: AnimalCardSlot): string => (slotShows(unit, slot, false) ? slotHtml(slot, unit) : '');

function head(state: AppState, unit: Unit, today: string): string {
  const name = unit.name || defaultUnitName(unit);
  const chips = statusChips(state, unit, today) +
    (unit.removedAt ? ' <span class="st died">Removed (Entered by mistake)</span>' : '');
  return '<a class="back" href="#/animals">‹ Animals</a><div class="ahead">' + slotHtml('headShot', unit) +
    `<div><h1><span class="sx">${esc(unitIcon(unit))}</span> ${esc(name)}` +
    (unit.tag ? ` <small>${esc(unit.tag)}</small>` : '') + '</h1>' +
    (chips.trim() ? `<div class="achips">${chips}</div>` : '') + '</div></div>';
}

function actionBar(state: AppState, unit: Unit, ctx: ActionContext): string {
  const buttons = actionButtons(state, unit, ctx).map((b) =>
    `<button type="button" class="btn${b.ghost ? ' ghost' : ''}" id="${b.id}">${esc(b.text)}</button>`);
  buttons.push(`<a class="btn ghost" href="${esc(`#/print/animal/${encodeURIComponent(unit.uid)}`)}">🖨 Print</a>`);
  return `<div class="actbar">${buttons.join('')}</div>`;
}

/** Drawn once the reminders are there to show; "Nothing scheduled." when none is due. */
function remindersCard(unit: Unit, title: string): string {
  if (!animalCard('reminders')) return '';
  const list = slotHtml('reminders', unit) || '<p class="muted">Nothing scheduled.</p>';
  return `<section class="card"><h3>${esc(title)}</h3>${list}</section>`;
}

/** The cards below the top row, in their order; a slot with nothing to show takes no room. */
function lowerCards(state: AppState, unit: Unit, today: string): string {
  const eggs = unit.kind === 'eggs';
  const before: AnimalCardSlot[] = ['treatments', 'health', 'hive', 'processing', 'eggs', 'milk', 'growth'];
  let html = before.map((slot) => shown(unit, slot)).join('');
  if (!eggs && unit.kind !== 'colony') html += weightsCard(state, unit, today);
  html += shown(unit, 'pictures') + shown(unit, 'kidsPictures');
  html += `<section class="card"><h3>History</h3>${animalHistory(state, unit, today)}</section>`;
  html += shown(unit, 'pedigree');
  return html;
}

/** The page's markup for the record, or the "isn't here" text. */
export function animalPageMarkup(state: AppState, uid: string, ctx: ActionContext): string {
  const unit = state.units.get(uid);
  if (!unit) {
    return `<section id="${PAGE_ID}" class="empty"><p>That animal isn't here.</p><a class="btn" href="#/animals">Back to the list</a></section>`;
  }
  const today = ctx.today;
  const family = showsFamily(state, unit);
  const top = detailsCard(state, unit, today, ctx.parentMode) +
    (family ? familyCard(state, unit) : remindersCard(unit, 'Reminders'));
  const upper = shown(unit, 'incubation') + shown(unit, 'batch') + shown(unit, 'horse');
  return `<section id="${PAGE_ID}" class="prof">` + head(state, unit, today) + actionBar(state, unit, ctx) +
    breedingCallout(state, unit, today) + upper + `<div class="grid2">${top}</div>` +
    (family ? remindersCard(unit, `Reminders for ${unit.name || 'this one'}`) : '') +
    lowerCards(state, unit, today) + '</section>';
}

/** Draws the page through the shell; the caller wires it (`wireAnimalPage`). */
export function drawAnimalPage(state: AppState, uid: string, shell: PageShell, ctx: ActionContext): HTMLElement | null {
  shell(animalPageMarkup(state, uid, ctx), 'animals');
  return $(`#${PAGE_ID}.prof`, appRoot());
}
