// The printed pedigree page: the generations, inbreeding and box choices kept on this device, and the
// sheet printed, saved as a PDF or mailed.
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { appRoot, navigate, type PageShell } from '../../core/shell';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';
import { readPictureData } from '../../core/store/pictures';
import { appState } from '../../core/store/records';
import { fileBase, onShareFailure, pictureBytes, shareMode, wirePdfButtons, type PdfHandOff } from '../../documents';
import { deeperAncestors, pedigreePages } from '../pedigree';
import { PEDIGREE_BOX_FIELDS, shownBoxFields } from '../pedigree-card/box-fields';
import { pedigreeCsvFile, wireCsvButton } from './pedigree-csv';
import { pedigreePdf } from './pedigree-pdf';
import { pedigreePageHtml } from './pedigree-sheet';
import { farmName, nameOrTag, printedGenerations } from './pedigree-texts';

export async function pedigreePage(shell: PageShell, uid: string): Promise<void> {
  if (!appState.units.has(uid)) {
    navigate('animals');
    return;
  }
  const hash = location.hash;
  const logoId = appState.farm.logo;
  const logo = typeof logoId === 'string' && logoId ? await readPictureData(logoId).catch(() => null) : null;
  if (location.hash !== hash) return;
  let message = '';
  let fieldsOpen = false;
  const draw = (): void => {
    const state = appState;
    const unit = state.units.get(uid);
    if (!unit) return navigate('animals');
    const prefs = devicePrefs();
    const today = localToday();
    const gens = printedGenerations(prefs.pedGens);
    const showInbreeding = prefs.pedCoi !== false;
    const extraPages = prefs.pedMore !== false;
    const fields = shownBoxFields(prefs.pedShow);
    const extra = pedigreePages(deeperAncestors(state, uid, gens));
    shell(pedigreePageHtml({ state, unit, gens, showInbreeding, extraPages, fields, extra, logo, today, share: shareMode(), fieldsOpen, message }), 'animals');
    const root = appRoot();
    const name = nameOrTag(unit);
    const farm = farmName(state) || 'Barnlow';
    const out: PdfHandOff = {
      base: fileBase(`Pedigree ${name}`), today,
      subject: `Pedigree - ${name} (${farm})`,
      body: `Attached is the pedigree for ${name}` + (unit.name && unit.tag ? ` (${unit.tag})` : '') + ` from ${farm}.`,
      make: () => pedigreePdf({ state, unit, gens, showInbreeding, extraPages: extraPages && extra.length > 0, fields, logo: pictureBytes(logo), today }),
    };
    const say = (text: string): void => {
      message = text;
      const line = $('#pedMsg', root);
      if (line) line.textContent = text;
    };
    onShareFailure(say);
    const redraw = (): void => {
      message = '';
      draw();
    };
    for (const chip of $$<HTMLButtonElement>('button[data-gens]', root)) {
      chip.addEventListener('click', () => {
        setDevicePrefs({ pedGens: Number(chip.dataset.gens) });
        redraw();
      });
    }
    $<HTMLInputElement>('#pedCoi', root)?.addEventListener('change', (e) => {
      setDevicePrefs({ pedCoi: (e.target as HTMLInputElement).checked });
      redraw();
    });
    $<HTMLInputElement>('#pedMore', root)?.addEventListener('change', (e) => {
      setDevicePrefs({ pedMore: (e.target as HTMLInputElement).checked });
      redraw();
    });
    for (const box of $$<HTMLInputElement>('input[data-field]', root)) {
      box.addEventListener('change', () => {
        const ticked = new Set($$<HTMLInputElement>('input[data-field]', root).filter((b) => b.checked).map((b) => b.dataset.field));
        setDevicePrefs({ pedShow: PEDIGREE_BOX_FIELDS.map((f) => f.key).filter((k) => ticked.has(k)) });
        fieldsOpen = true;
        redraw();
      });
    }
    $('#pedFields', root)?.addEventListener('toggle', (e) => {
      fieldsOpen = (e.target as HTMLDetailsElement).open;
    });
    wirePdfButtons(root, out, say);
    wireCsvButton(root, out, () => pedigreeCsvFile(state, uid, gens), say);
  };
  draw();
}
