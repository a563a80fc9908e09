// The treatment dialog's markup: the picker, the boxes, the label box and the hidden warnings.
import { dIn } from '../../core/kit/date-fields';
import { CARE_DISCLAIMER, DOSE_REMINDER } from '../../core/kit/disclaimers';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { laysEggs } from '../dairy';
import { isFoodSpecies } from '../food-species';
import { LABEL_NOTE } from '../labels';
import { OTHER_VALUE, pickerGroups } from './product-picker';

function text(id: string, label: string, placeholder = '', decimal = false): string {
  return `<label>${esc(label)}<input type="text" id="${id}"${decimal ? ' inputmode="decimal"' : ''}` +
    (placeholder ? ` placeholder="${esc(placeholder)}"` : '') + '></label>';
}

export function pickerMarkup(state: AppState, species: string): string {
  const groups = pickerGroups(state, species).map((g) =>
    `<optgroup label="${esc(g.label)}">` +
    g.options.map((o) => `<option value="${esc(o.value)}">${esc(o.text)}</option>`).join('') + '</optgroup>').join('');
  return `<select id="tPick"><option value="">- Pick -</option>${groups}` +
    `<option value="${OTHER_VALUE}">Other / Not on this list</option></select>`;
}

function hiveBoxes(species: string): string {
  if (species !== 'bee') return '';
  return '<div class="row2">' + text('tHDays', 'Days in the hive', '', true) +
      text('tHWait', 'Wait after (Days) before honey supers', '', true) + '</div>' +
      '<label class="chk"><input type="checkbox" id="tSupers"> Label allows honey supers ON during treatment</label>';
}

function withdrawalBoxes(species: string): string {
  if (!isFoodSpecies(species) || species === 'bee') return '';
  const birds = laysEggs(species);
  return '<div class="row2">' + text('tMeat', 'Meat withdrawal (Days)', '', true) +
    (birds ? text('tEgg', 'Egg withdrawal (Days)', '', true) : text('tMilk', 'Milk withdrawal (Hours)', '', true)) + '</div>' +
    `<label class="chk" id="tNotL" hidden><input type="checkbox" id="tNot"> ${birds ? 'Not laying (no egg hold)' : 'Not in milk (no milk hold)'}</label>`;
}

export function treatmentFormBody(state: AppState, unit: Unit, today: string): string {
  return `<label for="tPick">Product</label>${pickerMarkup(state, unit.species)}` +
    '<p><button type="button" class="mini" id="tDrop" hidden>🗑 Take it off your list</button></p>' +
    '<div class="row2">' + text('tName', 'Product name') + text('tActive', 'Active ingredient') + '</div>' +
    `<div class="row2"><label for="tDate">Date${dIn('tDate', today)}</label>` +
    text('tReason', 'Reason', 'E.g. worms (FAMACHA 4), mites 4/100') + '</div>' +
    '<div class="row2">' + text('tDose', 'Dose', 'E.g. 3 mL') + text('tRoute', 'Route', 'Oral / SC / IM / Strip…') + '</div>' +
    '<div id="tLabel" class="lbox"></div>' +
    withdrawalBoxes(unit.species) +
    '<div id="tFda"></div>' + hiveBoxes(unit.species) +
    '<div id="tVetL" hidden>' + text('tVet', 'Vet who set the withdrawal (Required for extra-label use)') + '</div>' +
    '<div id="tWhyL" hidden>' + text('tWhy', 'Why the withdrawal differs from the label', "E.g. vet's written instructions") + '</div>' +
    '<div class="row2">' + text('tNote', 'Note') +
    '<label>Cost ($) <span class="muted">(Optional - Goes in Money)</span><input type="text" id="tCost" inputmode="decimal"></label></div>' +
    `<p class="warn" id="tRemind" hidden>⚠ <b>${esc(DOSE_REMINDER)}</b><br>Press <b>Yes - Save</b> to save it.</p>` +
    `<p class="muted"><small>${esc(LABEL_NOTE)}<br><br>${esc(CARE_DISCLAIMER)}</small></p>`;
}
