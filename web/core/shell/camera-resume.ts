// Reopens the form that was waiting for the phone's camera when the pages were stopped.
import { savePicture } from '../store/pictures';
import { navigate } from './location';
import { service, type CameraDraft } from './service-registry';

export const MONEY_FORM_DELAY_MS = 400;

function fieldsOf(draft: CameraDraft): Record<string, unknown> {
  const { t: _t, lines: _lines, at: _at, ...fields } = draft;
  return fields;
}

export async function resumeCameraDraft(): Promise<void> {
  const pending = await service('pendingCameraPhoto')?.();
  if (!pending?.draft) return;
  const { draft } = pending;
  const pic = pending.pic ?? null;
  const fields = fieldsOf(draft);
  switch (draft.t) {
    case 'chore':
      service('resumeCheckOff')?.(draft, pic);
      break;
    case 'step':
      service('tickStepFromPhoto')?.(draft, pic);
      break;
    case 'problem':
      service('reportProblemForm')?.({ ...fields, pic });
      break;
    case 'feedlog':
      service('logFeedingForm')?.({
        fid: draft.fid,
        n: draft.n,
        m: draft.m,
        note: draft.note,
        pid: draft.pid,
        cid: draft.cid,
        pic,
        bag: draft.bag,
      });
      break;
    case 'aphoto':
      service('sendPictureDialog')?.({ ...fields, pic });
      break;
    case 'money': {
      const moneyForm = service('moneyForm');
      if (!moneyForm) break;
      navigate('money');
      await new Promise((resolve) => setTimeout(resolve, MONEY_FORM_DELAY_MS));
      const options = draft.o && typeof draft.o === 'object' ? (draft.o as Record<string, unknown>) : {};
      const photo = pic ? await savePicture(pic) : undefined;
      // The draft's fields go back to the form that wrote them, as it stored them.
      moneyForm({ ...options, mid: options.mid ?? undefined, photo, restore: options.restore } as Parameters<typeof moneyForm>[0]);
      break;
    }
    default:
      break;
  }
}
