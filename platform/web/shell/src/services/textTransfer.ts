// Texts the player takes out of the game or brings in: a download, the clipboard, a picked file.
import { withText } from '../module';
import type { Deliver } from './delivery';

// An export text is a few kilobytes; a file far larger than this is not one.
const MAX_FILE_BYTES = 4 << 20;

export class TextTransfer {
  constructor(private readonly deliver: Deliver) {}

  saveFile(name: string, text: string): boolean {
    try {
      const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.style.display = 'none';
      document.body.append(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60_000);
      return true;
    } catch (e) {
      console.warn('Thornvale: the download could not start.', e);
      return false;
    }
  }

  copy(request: number, text: string): void {
    const answer = (copied: boolean) => this.deliver((m) => m._tv_text_copied(request, copied ? 1 : 0));
    const fallback = () => {
      // Older browsers, or a page the clipboard API is refused to: a selected text area.
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.append(area);
      area.select();
      let ok = false;
      try {
        ok = document.execCommand('copy');
      } catch {
        ok = false;
      }
      area.remove();
      answer(ok);
    };
    if (navigator.clipboard?.writeText) {
      navigator.clipboard.writeText(text).then(() => answer(true), fallback);
    } else {
      fallback();
    }
  }

  openFile(request: number): void {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.txt,text/plain';
    input.style.display = 'none';
    let answered = false;
    const answer = (text: string | null) => {
      if (answered) return;
      answered = true;
      input.remove();
      if (text === null) this.deliver((m) => m._tv_text_opened(request, 0, 0, 0));
      else this.deliver((m) => withText(m, [text], (p, l) => m._tv_text_opened(request, 1, p, l)));
    };
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (!file || file.size > MAX_FILE_BYTES) return answer(null);
      file.text().then(answer, () => answer(null));
    });
    input.addEventListener('cancel', () => answer(null));
    document.body.append(input);
    input.click();
  }
}
