// The restore controls of "Your records are yours": the waiting restore, and picking an export.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import { service } from '../../core/shell/service-registry';
import { appState } from '../../core/store/records';
import { writePictureData } from '../../core/store/pictures';
import { isRecordFileName, looksLikeOtherFarm, pictureIdOf, readExport, restoreQuestion, type ExportReading } from './pick-model';
import { restoreHold } from './restore-hold';
import { keepRestore, restoreRecords, undoRestore } from './restore';
import { settle } from '../../core/kit/save';

export function restoreControls(): string {
  const hold = restoreHold();
  const waiting = hold
    ? `<div class="warn" id="restoreWaiting"><b>📦 A restore is waiting.</b> ` +
      `${hold.n} ${hold.n === 1 ? 'record' : 'records'} from ${esc(hold.from || 'an export')} ${hold.n === 1 ? 'was' : 'were'} added on this device only, and sync is paused. Look them over, then: ` +
      `<button class="btn small" type="button" id="restoreKeep">Keep them</button> <button class="btn ghost small" type="button" id="restoreUndo">Undo the restore</button></div>`
    : '';
  return (
    waiting +
    `<label class="btn ghost filebtn">Restore from a Barnlow export<input id="restorePick" type="file" multiple accept=".jsonl,.jpg,.jpeg,image/jpeg" hidden></label>` +
    `<p class="muted">Pick <b>barnlow-log.jsonl</b> from an export folder (and, if you want the pictures, the files in its <b>photos</b> folder too). Records from the backup are ADDED - nothing here is deleted or changed.</p>`
  );
}

function fileAsBase64(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      const url = String(reader.result ?? '');
      resolve(url.slice(url.indexOf(',') + 1));
    };
    reader.onerror = () => reject(reader.error ?? new Error('unreadable'));
    reader.readAsDataURL(file);
  });
}

/** The farm-name check before mixing in another farm's records; true to go on. */
function otherFarmDialog(reading: ExportReading): Promise<boolean> {
  const name = appState.farm.name;
  return new Promise((resolve) => {
    let done = false;
    const box = modal(
      '⚠ This looks like a DIFFERENT farm',
      `<p class="warn"><b>None of the ${reading.records} records in this export are on this device.</b></p>` +
        `<p>${reading.farmName ? `The export is from "${esc(reading.farmName)}". ` : ''}This device holds "${esc(name)}". Adding them MIXES the two farms' animals, chores and money together.</p>` +
        `<label>To add them anyway, type this farm's name (${esc(name)})<input id="otherFarmName"></label>`,
      async (b) => {
        const typed = $<HTMLInputElement>('#otherFarmName', b)?.value.trim().toLowerCase() ?? '';
        if (typed !== name.trim().toLowerCase()) {
          await tell('Restore', "Type this farm's name exactly to go on - or press Cancel.");
          return false;
        }
        done = true;
        setTimeout(() => resolve(true), 0);
        return true;
      },
      'Add them anyway',
    );
    $('#mCancel', box)?.addEventListener('click', () => {
      if (!done) resolve(false);
      done = true;
    }, { capture: true });
  });
}

async function restorePicked(files: readonly File[], redraw: () => void): Promise<void> {
  const logFile = files.find((f) => isRecordFileName(f.name));
  const pictures = files.filter((f) => pictureIdOf(f.name) !== null);
  if (!logFile && pictures.length === 0) {
    await tell('Restore', 'Pick barnlow-log.jsonl (and the pictures) from a Barnlow export folder.');
    return;
  }
  const known = new Set(appState.log.map((ev) => ev.id));
  const reading = logFile ? readExport(await logFile.text(), (id) => known.has(id)) : null;
  if (restoreHold()) {
    await tell('Restore', 'A restore is already waiting on this device - press Keep or Undo on it first (just above the Restore button).');
    return;
  }
  if (reading && looksLikeOtherFarm(reading, appState.log.length, true)) {
    if (!(await otherFarmDialog(reading))) return;
  } else if (!(await ask('Restore from the export', restoreQuestion(reading, pictures.length), 'Restore'))) {
    return;
  }
  let added: number;
  try {
    added = await restoreRecords(reading?.fresh ?? [], logFile?.name ?? '');
  } catch (err) {
    await tell('Restore', errorText(err));
    return;
  }
  let stored = 0;
  for (const picture of pictures) {
    try {
      await writePictureData(pictureIdOf(picture.name)!, await fileAsBase64(picture));
      stored++;
    } catch {
      // a picture that can't be stored is skipped
    }
  }
  toast(`Restored ${added} records${stored > 0 ? ` and ${stored} pictures` : ''}`);
  redraw();
  if (added > 0) {
    setTimeout(
      () =>
        settle(tell(
          'Look the restore over',
          `${added} records were added on THIS device only, and sync is paused.\n\nLook through the animals and records. Then come back to Settings › Backup and press Keep (they stay, and go to the farm's other devices too) or Undo (they come off again).`,
        )),
      500,
    );
  }
}

export function wireRestoreControls(root: ParentNode, redraw: () => void): void {
  const pick = $<HTMLInputElement>('#restorePick', root);
  pick?.addEventListener('change', () => {
    const files = [...(pick.files ?? [])];
    pick.value = '';
    settle(restorePicked(files, redraw));
  });
  $('#restoreKeep', root)?.addEventListener('click', async () => {
    const go = await ask(
      'Keep the restored records?',
      "They stay, sync starts again, and they are sent to the farm's other devices too. After this it can't be undone.",
      'Keep them',
    );
    if (!go) return;
    keepRestore();
    toast('Kept - syncing');
    settle(service('syncNow')?.());
    redraw();
  });
  $('#restoreUndo', root)?.addEventListener('click', async () => {
    const go = await ask(
      'Undo the restore?',
      "The restored records come off this device again. What you entered since stays - but anything that points at a restored animal will look empty. The record file as it is now is moved into Barnlow's backups first, so nothing is lost.",
      'Undo it',
    );
    if (!go) return;
    try {
      const n = await undoRestore();
      toast(`Undone - ${n} records came off`);
      settle(service('syncNow')?.());
    } catch (err) {
      redraw();
      await tell('Undo', errorText(err));
      return;
    }
    redraw();
  });
}
