// "Breeds you typed in", "Rules & sources", "How the dates work" and "About".
import { esc } from '../../core/kit/escape';
import { BOOK_DISCLAIMER, CARE_DISCLAIMER, TAX_DISCLAIMER } from '../../core/kit/disclaimers';
import type { AppState } from '../../core/state/app-state';
import { APP_VERSION } from '../../core/version';
import { SPECIES_PACKS, checkSpeciesPacks, type SpeciesPack } from '../../animals';

function speciesLabel(species: string): string {
  const pack = (SPECIES_PACKS as Readonly<Record<string, SpeciesPack>>)[species];
  return pack ? pack.label : species;
}

export function typedBreedsCard(state: AppState): string {
  const custom = state.farm.customBreeds ?? {};
  const lines = Object.entries(custom)
    .filter(([, breeds]) => Array.isArray(breeds) && breeds.length > 0)
    .map(([species, breeds]) => `<p><b>${esc(speciesLabel(species))}</b>: ${esc(breeds.join(', '))}</p>`)
    .join('');
  return `<div class="card" id="breedsCard"><h2>Breeds you typed in</h2>${lines || '<p class="muted">None yet - Pick "+ Type a new breed" in any breed list.</p>'}</div>`;
}

export function rulesCard(): string {
  return (
    `<div class="card" id="rulesCard"><h2>Rules &amp; sources</h2>` +
    `<p>What the warnings are based on (withdrawal holds, the FDA list, extra-label use) and the terms you agreed to.</p>` +
    `<a class="btn ghost" href="#/rules">Open Rules &amp; sources</a></div>`
  );
}

function packLine(pack: SpeciesPack): string {
  const r = pack.reproduction;
  const what =
    r.mode === 'colony'
      ? 'colony (Hive) reminders'
      : r.mode === 'oviparous' || r.mode === 'oviparous_pair'
        ? 'incubation by kind of egg'
        : `gestation ${r.gestation_days.default} days (Normal ${r.gestation_days.min}-${r.gestation_days.max})`;
  return `<li>${esc(pack.label)} pack v${esc(pack.version)} - ${esc(what)}</li>`;
}

export function datesCard(): string {
  const problems = checkSpeciesPacks();
  const check = problems.length ? `<span class="warn">${esc(problems.join('; '))}</span>` : 'all OK';
  return (
    `<div class="card" id="datesCard"><h2>How the dates work</h2>` +
    `<p>Every reminder comes from a species pack (Tap ? on any reminder to see the exact math). Packs used:</p>` +
    `<ul>${Object.values(SPECIES_PACKS as Readonly<Record<string, SpeciesPack>>).map(packLine).join('')}</ul>` +
    `<p class="muted">Every number is marked "verify" until checked against its source. Per-animal gestation and rebreed schedules are on each animal's Edit screen. Pack check: ${check}.</p></div>`
  );
}

function activeAnimals(state: AppState): number {
  let n = 0;
  for (const unit of state.units.values()) if (unit.status === 'active') n++;
  return n;
}

export function aboutCard(state: AppState): string {
  return (
    `<div class="card" id="aboutCard"><h2>About</h2>` +
    `<p>Barnlow ${esc(APP_VERSION)} · ${state.log.length} records · ${activeAnimals(state)} active animals / Groups / Hives</p>` +
    `<button class="btn ghost" type="button" id="sCheckUpdates">Check for updates</button> ` +
    `<button class="btn ghost" type="button" id="sTroubleLog" title="What the app noted lately - errors, sync trouble, times it stopped answering. Copy it and send it when something goes wrong.">📋 Trouble log</button>` +
    `<p id="sUpdateOut"></p><h3 class="sub">Please note</h3>` +
    `<p class="muted">${esc(CARE_DISCLAIMER)}</p><p class="muted">${esc(TAX_DISCLAIMER)}</p><p class="muted">${esc(BOOK_DISCLAIMER)}</p></div>`
  );
}
