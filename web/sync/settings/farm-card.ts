// The "Farm" card: the farm's name, pedigree and contact fields, logo, units and reminder switches.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { REGIONAL_SETTINGS } from '../../animals';

export const REBREED_QUICK = [14, 21, 28, 35, 42, 56] as const;

function field(id: string, label: string, value: unknown, placeholder = ''): string {
  return `<label>${esc(label)}<input id="${id}" value="${esc(value ?? '')}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}></label>`;
}

function choice(id: string, value: string, options: readonly [string, string][]): string {
  return `<select id="${id}">${options.map(([v, label]) => `<option value="${esc(v)}"${v === value ? ' selected' : ''}>${esc(label)}</option>`).join('')}</select>`;
}

export function farmCard(state: AppState): string {
  const farm = state.farm;
  const regions = new Set(Array.isArray(farm.regions) ? farm.regions : []);
  const logo = typeof farm.logo === 'string' && farm.logo !== '' ? farm.logo : null;
  return (
    `<div class="card" id="farmCard"><h2>Farm</h2>` +
    field('sFarmName', 'Farm name', farm.name) +
    field('sHerdPrefix', 'Herd / Rabbitry prefix (Tattoos)', farm.herdPrefix, 'E.g. OF') +
    `<h3 class="sub">On printed pedigrees</h3>` +
    field('sPedName', 'Name on pedigree', farm.pedName, 'E.g. Oak Hollow Farm') +
    field('sNamePrefix', 'Prefix on animal names', farm.namePrefix, "E.g. Oak Hollow - prints \"Oak Hollow's Daisy\"") +
    `<label>Address<textarea id="sAddress" rows="2" placeholder="Street&#10;Town, State ZIP">${esc(farm.address ?? '')}</textarea></label>` +
    field('sPhone', 'Phone', farm.phone) +
    field('sEmail', 'Email', farm.email) +
    field('sWebsite', 'Website', farm.website, 'E.g. oakhollowfarm.com') +
    `<div class="logorow"><span>Logo</span>` +
    (logo ? `<img id="sLogoImg" class="farmlogo" data-pic="${esc(logo)}" alt="Farm logo">` : '') +
    `<label class="btn ghost filebtn">${logo ? 'Change' : 'Choose a picture'}<input id="sLogoFile" type="file" accept="image/*" hidden></label>` +
    (logo ? `<button class="btn ghost" id="sLogoRemove" type="button">Remove</button>` : '') +
    `</div>` +
    `<label>Weights in ${choice('sUnits', farm.units === 'metric' ? 'metric' : 'imperial', [['imperial', 'Pounds / Ounces'], ['metric', 'Kilograms / Grams']])}</label>` +
    `<label>Seasons (Bees) ${choice('sHemisphere', farm.hemisphere === 'S' ? 'S' : 'N', [['N', 'Northern hemisphere'], ['S', 'Southern hemisphere']])}</label>` +
    `<label>Rabbit rebreed default - Days after kindling (Type any number)<input id="sRebreed" inputmode="numeric" value="${esc(farm.rebreedDays)}"></label>` +
    `<div class="chips">${REBREED_QUICK.map((d) => `<button class="btn ghost small" type="button" data-rebreed="${d}">${d}</button>`).join('')}</div>` +
    `<h3 class="sub">Reminders that depend on where you are</h3>` +
    REGIONAL_SETTINGS.map(
      (r) => `<label class="chk"><input type="checkbox" name="sRegion" value="${esc(r.code)}"${regions.has(r.code) ? ' checked' : ''}> ${esc(r.label)}</label>`,
    ).join('') +
    `<label class="chk"><input type="checkbox" id="sBarn"${farm.barn ? ' checked' : ''}> <b>Barn mode</b> - big buttons, high contrast (Gloves, bright sun)</label>` +
    `<button class="btn" type="button" data-save-settings>Save settings</button></div>`
  );
}
