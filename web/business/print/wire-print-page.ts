// The Print page: opened from "#/print" or "#/print/animal/<uid>", drawn again on every change of a choice.
import { localToday, parseDate } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { appRoot, type PageShell } from '../../core/shell';
import { readPictureData } from '../../core/store/pictures';
import { appState } from '../../core/store/records';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Unit } from '../../core/state/unit-types';
import { SPECIES_IDS } from '../../animals';
import { placeList } from '../../core/queries/place-list';
import { onShareFailure, pictureBytes, shareMode, wirePdfButtons, type PdfHandOff } from '../../documents';
import { printJob } from './print-docs';
import { printOptions, storePrintOptions, type PrintLayout, type PrintOptions } from './print-options';
import { printPageHtml, wirePrintDocs, type PrintChoices } from './print-page';
import { showEveryRow } from '../../core/kit/paged-rows';
import { printFarm } from './records-html';
import { recordsPdf } from './records-pdf';
import { speciesText } from './shown-values';

/** The unit of "#/print/animal/<uid>", else null. */
export function printedUnit(state: AppState, hash: string): Unit | null {
  const parts = hash.replace(/^#\/?/, '').split('/').map((p) => {
    try {
      return decodeURIComponent(p);
    } catch {
      return p;
    }
  });
  if (parts[1] !== 'animal') return null;
  return state.units.get(parts[2] ?? '') ?? null;
}

/** The species and places to choose from, worked out once per state. */
const choices = perState((state: AppState): PrintChoices => {
  const present = new Set<string>();
  for (const u of state.units.values()) if (!u.removedAt && u.kind !== 'eggs') present.add(u.species);
  const known: string[] = SPECIES_IDS.filter((id) => present.has(id));
  const others = [...present].filter((id) => !(SPECIES_IDS as readonly string[]).includes(id)).sort();
  return { species: [...known, ...others].map((id) => ({ id, label: speciesText(id) })), places: placeList(state) };
});

async function farmLogo(state: AppState): Promise<string | null> {
  const id = state.farm.logo;
  return typeof id === 'string' && id !== '' ? readPictureData(id) : null;
}

/** Draws the rest of the shown printout; set while the Print page is drawn. */
let printing: (() => void) | null = null;

// However the printing starts (the page's button, the browser's own command), everything chosen prints.
if (typeof window !== 'undefined') {
  window.addEventListener('beforeprint', () => {
    if (printing && document.querySelector('.printpg')) printing();
  });
}

export async function printPage(shell: PageShell): Promise<void> {
  const today = localToday();
  const hash = location.hash;
  const options = printOptions(today);
  const logo = await farmLogo(appState).catch(() => null);
  if (location.hash !== hash) return;
  let message = '';
  const draw = (): void => {
    const state = appState;
    const one = printedUnit(state, hash);
    const job = printJob(state, options, today, one);
    const farm = printFarm(state.farm);
    const share = shareMode();
    shell(printPageHtml({ options, one, choices: choices(state), job, logo, farm, today, share, message }), 'animals');
    const root = appRoot();
    const farmName = farm.name || 'Barnlow';
    wirePrintDocs(root, { job, logo, farm, today });
    printing = () => showEveryRow(root);
    const out: PdfHandOff = {
      base: job.base, today, subject: `${job.base} (${farmName})`,
      body: `Attached: ${job.base} from ${farmName}'s Barnlow records.`,
      make: () => recordsPdf(job.docs, pictureBytes(logo), job.landscape, farm, today),
      beforePrint: () => printing?.(),
    };
    wireControls(root, options, () => {
      message = '';
      draw();
    });
    const say = (text: string): void => {
      message = text;
      const line = $('#prMsg', root);
      if (line) line.textContent = text;
    };
    onShareFailure(say);
    wirePdfButtons(root, out, say);
  };
  draw();
}

function wireControls(root: HTMLElement, options: PrintOptions, redraw: () => void): void {
  const changed = (store: boolean): void => {
    if (store) storePrintOptions(options);
    redraw();
  };
  $<HTMLSelectElement>('#prSpecies', root)?.addEventListener('change', (e) => {
    options.species = (e.target as HTMLSelectElement).value;
    changed(true);
  });
  $<HTMLSelectElement>('#prLoc', root)?.addEventListener('change', (e) => {
    options.loc = (e.target as HTMLSelectElement).value;
    changed(true);
  });
  $<HTMLInputElement>('#prArch', root)?.addEventListener('change', (e) => {
    options.archived = (e.target as HTMLInputElement).checked;
    changed(true);
  });
  for (const chip of $$<HTMLButtonElement>('[data-layout]', root)) {
    chip.addEventListener('click', () => {
      options.layout = chip.dataset.layout as PrintLayout;
      changed(true);
    });
  }
  for (const tick of $$<HTMLInputElement>('input[data-sec]', root)) {
    tick.addEventListener('change', () => {
      const id = tick.dataset.sec ?? '';
      options.secs = tick.checked ? [...options.secs.filter((s) => s !== id), id] : options.secs.filter((s) => s !== id);
      changed(true);
    });
  }
  const dateField = (id: string, set: (date: string) => void, store: boolean): void => {
    $<HTMLInputElement>(`#${id}`, root)?.addEventListener('change', (e) => {
      const date = parseDate((e.target as HTMLInputElement).value);
      if (!date) return;
      set(date);
      changed(store);
    });
  };
  dateField('prFrom', (d) => (options.from = d), true);
  dateField('prTo', (d) => (options.to = d), false);
}
