// Runs in the real program's page: measures, and leaves the figures where the driver asks for them.
import { formatFigures, measureReplay } from './replay-run';

const page = window as unknown as { replayFigures?: string };
setTimeout(async () => {
  const engine = navigator.userAgent.match(/AppleWebKit\/[\d.]+/)?.[0] ?? 'WebKit';
  page.replayFigures = formatFigures(`the program's ${engine}`, await measureReplay());
}, 0);
